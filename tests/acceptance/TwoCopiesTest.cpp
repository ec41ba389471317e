// Two copies of the game on one data folder (a double click is enough) would each write their
// own memory over the other's save. The second copy says so in one line and leaves at once;
// once the first has ended, a copy starts as usual. Run through the real binary.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "ChildProcess.h"
#include "app/BinaryRun.h"
#include "model/TempFolder.h"

using namespace std::chrono_literals;

namespace {
// Whether some process holds the folder's lock (the probe lets go at once).
bool FolderLocked(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}
}  // namespace

TEST(TwoCopiesTest, ASecondCopyOnTheSameFolderLeavesTheSaveAlone) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    TempFolder data, scripts;
    // Flipping the music switch saves at once.
    scripts.Write("music.txt", "wait 2\nclick MenuButton\nwait 0.5\nclick SettingsButton\nwait 0.5\nclick MusicSwitch\nwait 0.5\n");
    const std::vector<std::string> second{"--headless", "--offline", "--data-dir", data.Path(), "--script",
                                          scripts.File("music.txt")};

    ChildProcess first({GRIDPAPER_BINARY, "--offline", "--data-dir", data.Path()});
    ASSERT_TRUE(first.Started());
    const auto until = std::chrono::steady_clock::now() + 20s;
    while (!(FolderLocked(data.Path()) && !TempFolder::ReadAll(data.File("saveload_1.json")).empty()) &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(FolderLocked(data.Path())) << "the first copy does not hold the folder";
    std::this_thread::sleep_for(300ms);
    const std::string before = TempFolder::ReadAll(data.File("saveload_1.json"));
    ASSERT_FALSE(before.empty());

    BinaryRun blocked = BinaryRun::Of(second);
    EXPECT_EQ(blocked.code, 0) << blocked.err;
    EXPECT_EQ(blocked.out, "gridpaper is already running with the data folder '" + data.Path() + "'\n");
    EXPECT_EQ(TempFolder::ReadAll(data.File("saveload_1.json")), before) << "the second copy wrote the save";

    first.Kill();
    BinaryRun after = BinaryRun::Of(second);
    EXPECT_EQ(after.code, 0) << after.err;
    EXPECT_EQ(after.out, "");
    EXPECT_NE(TempFolder::ReadAll(data.File("saveload_1.json")), before) << "once the first copy is gone, a copy plays";
}
