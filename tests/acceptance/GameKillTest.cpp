// The real game, killed with SIGKILL at random moments while it plays level after level (each
// completion saves), on one data folder again and again: after every kill the save parses and
// holds everything the save held before it, and left-over temporary files do not pile up.
// The first run goes uninterrupted and times a run; then 30 kills; GRIDPAPER_GAME_KILL_RUNS
// overrides.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>
#include <thread>

#include "ChildProcess.h"
#include "model/Difficulties.h"
#include "LevelScript.h"
#include "content/CompositionsLoader.h"
#include "model/SaveFile.h"
#include "model/StateManagerData.h"
#include "model/TempFolder.h"
#include "platform/Node.h"
#include "platform/World.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {
// Text that is no number, or 0, becomes 1, so at least one run is killed after the uninterrupted
// one.
int Runs() {
    if (const char* n = std::getenv("GRIDPAPER_GAME_KILL_RUNS")) return std::max(1, std::atoi(n));
    return 30;
}

// Easy level `number` drawn to its congratulation (the completion saves).
std::string Play(int number) {
    // A world of the test's own, used just to read the picture; the game under test runs in
    // another process.
    World scratch;
    auto* loader = scratch.SceneRoot()->AddChild("loader")->AddComponent<CompositionsLoader>();
    std::string s = "wait 0.5\n";
    if (auto picture = loader->LoadLevelFromJSON2(Level::Easy, number))
        for (const Figure& f : *picture)
            for (const Line& l : f.lines) s += level_script::DrawLine(l, f.colorIndex, true);
    return s + level_script::AwaitCongratulation();
}

// Flattens a save into (difficulty, level number) pairs. Collections hold level numbers already,
// while passed levels are flags counted from 0, hence the + 1: a flag at index 0 of Easy becomes
// {0, 1}. Both sets can then be compared directly.
std::set<std::pair<int, int>> Entries(const StateManagerData& d, bool collected) {
    std::set<std::pair<int, int>> out;
    for (int i = 0; i < Difficulties::Count(); ++i) {
        if (collected)
            for (int n : d.collectionsModif[static_cast<size_t>(i)].collections) out.insert({i, n});
        else
            for (size_t k = 0; k < d.passedLevels[static_cast<size_t>(i)].levels.size(); ++k)
                if (d.passedLevels[static_cast<size_t>(i)].levels[k]) out.insert({i, static_cast<int>(k) + 1});
    }
    return out;
}
}  // namespace

TEST(GameKillTest, KillingTheGameWhileItSavesLosesNothingSaved) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The data folder lives through all the runs. The scripts have their own, so the count of
    // temporary files sees only what the game leaves.
    TempFolder data, scripts;
    // The script has no step for the onboarding, so it is marked as already shown.
    data.Write("preferences.json", "{\"was_onboarding_showing_0\": \"onBoarding_was_show\"}");
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::set<std::pair<int, int>> collected, passed;
    int next = 1, kills = 0, finished = 0;
    std::chrono::microseconds whole{0};  // how long a run takes when nobody kills it
    // The bound is inclusive: run 0 is the uninterrupted one, and Runs() killed ones follow.
    for (int run = 0; run <= Runs(); ++run) {
        SCOPED_TRACE("run " + std::to_string(run) + ", seed " + std::to_string(seed));
        scripts.Write("play.txt", Play(next));
        const auto start = std::chrono::steady_clock::now();
        ChildProcess game({GRIDPAPER_BINARY, "--headless", "--offline", "--data-dir", data.Path(), "--level", "Easy",
                           std::to_string(next), "--script", scripts.File("play.txt")});
        ASSERT_TRUE(game.Started());
        if (run > 0) {
            // Anywhere in the run, the completion's save included.
            std::this_thread::sleep_for(std::chrono::microseconds(random() % (whole.count() + 1)));
            // Sent before Wait(), so the pid still belongs to this child. The signal also succeeds
            // on a child that has exited but was not waited for, so a run can count in both kills
            // and finished.
            kills += ::kill(game.Pid(), SIGKILL) == 0;
        }
        const int status = game.Wait();
        if (run == 0) whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        // True when the game ended before the signal reached it; its script must then have
        // succeeded. A killed run has no exit code to check.
        if (WIFEXITED(status)) {
            ++finished;
            ASSERT_EQ(WEXITSTATUS(status), 0) << "the script failed";
        }

        const auto text = SaveFile::Read(data.File("saveload_1.json"));
        // A missing file is fine only as long as no earlier run left anything saved.
        if (!text) {
            ASSERT_TRUE(collected.empty() && passed.empty()) << "the save file is gone";
            continue;  // killed before the first save
        }
        std::string error;
        const auto saved = StateManagerData::FromJsonText(*text, StateManagerData{}, &error);
        ASSERT_TRUE(saved) << "the save does not parse: " << error;
        const auto nowCollected = Entries(*saved, true), nowPassed = Entries(*saved, false);
        // Only losses fail here. New entries are allowed, since the run may have saved its level
        // before it was killed.
        for (const auto& e : collected) ASSERT_TRUE(nowCollected.count(e)) << "picture " << e.second << " was lost";
        for (const auto& e : passed) ASSERT_TRUE(nowPassed.count(e)) << "level " << e.second << " is no longer passed";
        for (const auto& e : nowCollected) EXPECT_TRUE(nowPassed.count(e)) << "picture " << e.second << " collected, not passed";
        // What a killed run managed to save joins the baseline, so later runs must keep it too.
        // The next level is then the first one not yet passed.
        collected = nowCollected;
        passed = nowPassed;
        while (next < DifficultyOf(Level::Easy).levelCount && passed.count({0, next})) ++next;
        if (run == 0) {
            ASSERT_TRUE(collected.count({0, 1})) << "an uninterrupted run does not complete its level";
        }

        size_t temporaries = 0;
        for (const auto& e : fs::directory_iterator(data.Path()))
            temporaries += e.path().filename().string().find(".tmp") != std::string::npos;
        EXPECT_LE(temporaries, 2u) << "left-over temporary files pile up";
    }
    std::cout << "[ game kill test ] seed " << seed << ": a run takes " << whole.count() / 1000 << " ms; " << kills << " kills, " << finished << " runs ended on their own; "
              << collected.size() << " pictures collected\n";
    // Without a completed level the loss checks above would compare empty sets and pass for
    // nothing.
    EXPECT_GT(collected.size(), 0u) << "no level was ever completed: the test did not test saving";
}
