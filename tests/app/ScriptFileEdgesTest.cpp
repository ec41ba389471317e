// Script files as people write them: one saved by an editor that starts it with a byte-order
// mark plays; a screenshot that cannot be written (a full device, a folder, a missing folder)
// fails its line, with and without a window, while one that can is a whole PNG of the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/BinaryRun.h"
#include "model/TempFolder.h"
#include "platform/ImageHeader.h"

TEST(ScriptFileEdgesTest, AByteOrderMarkIsSkippedAndUnwritableScreenshotsFailTheLine) {
    TempFolder dir;
    const std::vector<std::string> env{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    for (bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "in a window");
        auto run = [&](const std::string& script) {
            dir.Write("s.txt", script);
            std::vector<std::string> args{"--data-dir", dir.File("data"), "--size", "360x640", "--script", dir.File("s.txt")};
            if (headless) args.push_back("--headless");
            return BinaryRun::Of(args, env);
        };
        const std::string shot = dir.File(headless ? "headless.png" : "window.png");
        BinaryRun marked = run("\xEF\xBB\xBFwait 1\nscreenshot " + shot + "\n");
        EXPECT_EQ(marked.code, 0) << marked.err;
        const auto size = ImageHeader::Png(TempFolder::ReadAll(shot));
        ASSERT_TRUE(size) << "no PNG written";
        EXPECT_EQ(size->width, 360);
        EXPECT_EQ(size->height, 640);

        for (const std::string& path : {std::string("/dev/full"), dir.Path(), dir.File("missing/shot.png")}) {
            BinaryRun failed = run("wait 1\nscreenshot " + path + "\nwait 1\n");
            EXPECT_EQ(failed.code, 1) << path;
            EXPECT_EQ(failed.ErrorLines(), (std::vector<std::string>{"script line 2: cannot write the screenshot '" + path + "'"}));
        }
    }
}
