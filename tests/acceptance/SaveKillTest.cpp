// The save file survives SIGKILL at any moment: a writer process saves generation after
// generation and is killed at a random moment, again and again; every time, the file must
// parse and hold exactly the last generation the writer reported as saved or the one it was
// writing. 500 kills (a few seconds); GRIDPAPER_KILL_RUNS overrides.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <sys/wait.h>
#include <thread>

#include "ChildProcess.h"
#include "drivers/SaveGeneration.h"
#include "model/SaveFile.h"
#include "model/TempFolder.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {
int KillRuns() {
    if (const char* n = std::getenv("GRIDPAPER_KILL_RUNS")) return std::max(1, std::atoi(n));
    return 500;
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

TEST(SaveKillTest, EveryKillLeavesTheOldOrTheNewStateWhole) {
    TempFolder data;
    const std::string save = data.File("saveload_1.json");
    data.Write("saveload_1.json", SaveGeneration(0).ToJsonText());

    const int runs = KillRuns();
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    int known = 0;                      // generation on disk after the previous kill
    int oldKept = 0, newFound = 0, midWrite = 0, duringStart = 0;
    long saves = 0;
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE("kill " + std::to_string(run + 1) + " of " + std::to_string(runs) + ", seed " + std::to_string(seed));
        ChildProcess writer({GRIDPAPER_SAVE_WRITER, data.Path()});
        ASSERT_TRUE(writer.Started());
        // One kill in ten lands during the start-up (loading); the rest while it saves.
        if (random() % 10 == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
            ++duringStart;
        } else {
            auto loaded = writer.ReadLine(10s);
            ASSERT_TRUE(loaded) << "the writer did not start; exit status " << writer.Wait();
            ASSERT_EQ(*loaded, "loaded " + std::to_string(known)) << "it loaded something else than the file held";
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        }
        writer.Kill();
        ASSERT_TRUE(WIFSIGNALED(writer.Wait())) << "the writer stopped on its own, exit status " << writer.Wait();

        int reported = known;
        std::istringstream out(writer.ReadRest());
        for (std::string line; std::getline(out, line);)
            if (line.rfind("saved ", 0) == 0) {
                reported = std::stoi(line.substr(6));
                ++saves;
            }

        const auto text = SaveFile::Read(save);
        ASSERT_TRUE(text) << "the save file is gone";
        std::string error;
        const auto stored = StateManagerData::FromJsonText(*text, StateManagerData{}, &error);
        ASSERT_TRUE(stored) << "the save file does not parse: " << error << "\n" << *text;
        const int generation = GenerationOf(*stored);
        ASSERT_TRUE(generation == reported || generation == reported + 1)
            << "the file holds generation " << generation << " but the last save reported was " << reported;
        ASSERT_EQ(*stored, SaveGeneration(generation)) << "generation " << generation << " is not whole";
        (generation == reported ? oldKept : newFound)++;
        known = generation;

        // Left behind: the save file and at most the temporary file of the write just cut off.
        auto files = FilesIn(data.Path());
        std::erase(files, "saveload_1.json");
        ASSERT_LE(files.size(), 1u) << "left-overs pile up: " << files.size() << " files besides the save, first "
                                    << files.front();
        if (!files.empty() && files[0].rfind("saveload_1.json.tmp" + std::to_string(writer.Pid()) + ".", 0) == 0) ++midWrite;
    }
    std::cout << "[ kill test ] " << runs << " kills (" << duringStart << " during start-up), " << saves
              << " completed saves; file held the last reported save " << oldKept << " times, the one being written "
              << newFound << " times; " << midWrite << " kills cut a write short\n";
    if (runs >= 100) {
        EXPECT_GT(midWrite, 0) << "no kill landed inside a write: the test did not test it";
    }
}

TEST(SaveKillTest, OnlyTemporariesOfEndedProcessesAreRemoved) {
    TempFolder data;
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string mine = "saveload_1.json.tmp" + std::to_string(::getpid()) + ".00ab12cd34ef";
    // The names this build writes (with a random part) and those of older builds.
    const std::string gone = "saveload_1.json.tmp" + std::to_string(ended);
    const std::string goneRandom = gone + ".3f9e0c1d2b7a";
    const std::vector<std::string> kept{mine, "saveload_1.json", "saveload_1.json.corrupt", "saveload_1.json.tmpx",
                                        "other.json.tmp" + std::to_string(ended), "saveload_1.json.tmp1",
                                        "saveload_1.json.tmp1.0a", "saveload_1.json.tmp.0a", gone + ".", gone + ".xyz"};
    for (const auto& name : kept) data.Write(name, "x");
    data.Write(gone, "x");
    data.Write(goneRandom, "x");

    EXPECT_EQ(SaveFile::RemoveStaleTemporaries(data.File("saveload_1.json")), 2);
    auto expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesIn(data.Path()), expected) << "pid 1 runs, the others are not temporaries of this save";
}
