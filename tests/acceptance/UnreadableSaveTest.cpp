// A save the game cannot open (no read permission, a folder or a FIFO in its place) may still
// hold a child's progress: the game moves it aside like a damaged file and starts afresh, or,
// when it cannot be moved, plays on without ever writing over it. Run through the real binary;
// as root a file of mode 000 is readable, so the binary then runs as the user nobody.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "ChildProcess.h"
#include "model/StateManagerData.h"
#include "model/TempFolder.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {
constexpr uid_t kNobody = 65534;

// Music off, Russian, two Easy pictures: what must not be lost.
std::string Progress() {
    StateManagerData d;
    d.language = Languages::Russian;
    d.menuMusic = false;
    d.passedLevels[0].levels = {true, true};
    d.collectionsModif[0].collections = {1, 2};
    return d.ToJsonText();
}

struct Outcome {
    int status = -1;
    std::string err;
};

// The game with a script that flips the music switch (a save), as nobody when we are root;
// `first` comes before it.
Outcome Play(const TempFolder& data, const TempFolder& scripts, const std::string& first) {
    scripts.Write("music.txt", "wait 2\n" + first + "click MenuButton\nwait 0.5\nclick SettingsButton\nwait 0.5\nclick MusicSwitch\nwait 0.5\n");
    std::vector<std::string> argv;
    if (::geteuid() == 0)
        argv = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", GRIDPAPER_BINARY};
    else
        argv = {GRIDPAPER_BINARY};
    for (const char* a : {"--headless", "--offline", "--data-dir"}) argv.push_back(a);
    argv.push_back(data.Path());
    argv.push_back("--script");
    argv.push_back(scripts.File("music.txt"));
    ChildProcess game(argv, scripts.File("err.txt"));
    Outcome o;
    o.status = game.WaitFor(60s);  // a game waiting on a FIFO would never end
    o.err = TempFolder::ReadAll(scripts.File("err.txt"));
    return o;
}

void GiveTo(const std::string& path, uid_t uid) {
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), uid, uid), 0) << path;
    }
}
}  // namespace

TEST(UnreadableSaveTest, WhatCannotBeReadIsKeptAndNeverWrittenOver) {
    if (::geteuid() == 0 && !fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "root without setpriv: mode 000 cannot be tested";
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    enum class Kind { NoPermission, Folder, Fifo, NoPermissionInReadOnlyFolder };
    struct Case {
        const char* what;
        Kind kind;
    };
    const Case cases[] = {{"mode 000", Kind::NoPermission},
                          {"a folder named like the save", Kind::Folder},
                          {"a FIFO named like the save", Kind::Fifo},
                          {"mode 000 in a folder the game cannot write", Kind::NoPermissionInReadOnlyFolder}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder data, scripts;
        const std::string save = data.File("saveload_1.json");
        data.Write("preferences.json", "{\"was_onboarding_showing_0\": \"onBoarding_was_show\"}");
        const std::string progress = Progress();
        switch (c.kind) {
            case Kind::NoPermission:
            case Kind::NoPermissionInReadOnlyFolder:
                data.Write("saveload_1.json", progress);
                ASSERT_EQ(::chmod(save.c_str(), 0), 0);
                break;
            case Kind::Folder: data.Write("saveload_1.json/keep.json", progress); break;
            case Kind::Fifo: ASSERT_EQ(::mkfifo(save.c_str(), 0644), 0); break;
        }
        for (const auto& e : fs::recursive_directory_iterator(data.Path())) GiveTo(e.path().string(), kNobody);
        GiveTo(data.Path(), kNobody);
        ::chmod(scripts.Path().c_str(), 0755);
        if (c.kind == Kind::NoPermissionInReadOnlyFolder) {
            ASSERT_EQ(::chmod(data.Path().c_str(), 0555), 0);
        }

        // Where nothing can be saved, the main menu says so (a click fails on a hidden notice).
        const bool blocked = c.kind == Kind::NoPermissionInReadOnlyFolder;
        Outcome run = Play(data, scripts, blocked ? "click SaveBlockedNotice\n" : "");
        ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << "killed while waiting?\n" << run.err;
        ::chmod(data.Path().c_str(), 0755);

        const std::string aside = data.File("saveload_1.json.corrupt");
        switch (c.kind) {
            case Kind::NoPermission:
                EXPECT_EQ(TempFolder::ReadAll(aside), progress) << "the unreadable save is kept, moved aside";
                break;
            case Kind::Folder:
                EXPECT_EQ(TempFolder::ReadAll(aside + "/keep.json"), progress) << "the folder is kept, moved aside";
                break;
            case Kind::Fifo: EXPECT_TRUE(fs::is_fifo(aside)); break;
            case Kind::NoPermissionInReadOnlyFolder:
                EXPECT_EQ(TempFolder::ReadAll(save), progress) << "the save stays where it was, as it was";
                EXPECT_NE(run.err.find("plays on without saving"), std::string::npos) << run.err;
                continue;
        }
        EXPECT_NE(run.err.find("cannot be read"), std::string::npos) << run.err;
        // A fresh start writes a new save of its own beside what was kept, music switched off.
        auto fresh = StateManagerData::FromJsonText(TempFolder::ReadAll(save), StateManagerData{}, nullptr);
        ASSERT_TRUE(fresh) << run.err;
        EXPECT_FALSE(fresh->menuMusic);
        EXPECT_TRUE(fresh->collectionsModif[0].collections.empty());
    }
}
