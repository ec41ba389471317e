// A batch of level loads, read on the worker pool, gives what one load after another gives:
// the same compositions and names in the order asked, and each failure in its place, logged
// once, without holding up the rest; a batch started ahead of its frame's end gives the same.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "content/CompositionsLoader.h"
#include "model/TempFolder.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/WorkerPool.h"
#include "platform/World.h"

namespace {
std::string Picture(int n) {
    // n segments from (0; 0) to (i; n), named after the level so a mix-up shows.
    std::string tasks;
    for (int i = 1; i <= n; ++i) {
        if (i > 1) tasks += ",";
        tasks += R"({"color": ")" + std::string(i % 2 ? "green" : "blue") + R"(", "points": [{"name": "A", "x": 0, "y": 0}, )" +
                 R"({"name": "B", "x": )" + std::to_string(i) + R"(, "y": )" + std::to_string(n) + "}]}";
    }
    return R"({"title": "Level )" + std::to_string(n) + R"(", "tasks": [)" + tasks + "]}";
}
}  // namespace

TEST(LevelBatchTest, ABatchGivesWhatSingleLoadsGiveInTheOrderAsked) {
    Log::SetQuiet(true);
    Log::ClearRecent();
    TempFolder root;
    for (int n = 1; n <= 40; ++n)
        if (n != 7) root.Write("PointSourceJsons/Hard/gc_level" + std::to_string(n) + ".json", Picture(n));
    root.Write("PointSourceJsons/Hard/gc_level13.json", R"({"tasks": [{"points": [{"x": 1}]}]})");
    ASSERT_TRUE(Resources::SetRoot(root.Path()));
    World world;
    auto* loader = world.SceneRoot()->AddChild("loader")->AddComponent<CompositionsLoader>();

    std::vector<int> numbers;
    for (int n = 40; n >= 1; --n) numbers.push_back(n);
    numbers.push_back(2);  // a picture may be asked for twice
    for (int round = 0; round < 3; ++round) {  // warm lists are refilled, not mixed
        Log::ClearRecent();
        const auto& batch = loader->LoadLevelsFromJSON2(Level::Hard, numbers);
        ASSERT_EQ(batch.size(), numbers.size());
        for (size_t i = 0; i < numbers.size(); ++i) {
            const int n = numbers[i];
            SCOPED_TRACE("level " + std::to_string(n));
            if (n == 7 || n == 13) {
                EXPECT_FALSE(batch[i].ok);
                EXPECT_TRUE(batch[i].figures.empty());
                continue;
            }
            CompositionsLoader single;
            auto alone = single.LoadLevelFromJSON2(Level::Hard, n);
            ASSERT_TRUE(alone);
            ASSERT_TRUE(batch[i].ok);
            EXPECT_EQ(batch[i].figures, *alone);
            EXPECT_EQ(batch[i].title, "Level " + std::to_string(n));
        }
        EXPECT_EQ(Log::Count("level 7 of Hard could not be loaded: PointSourceJsons/Hard/gc_level7: no such resource"), 1);
        EXPECT_EQ(Log::Count("level 13 of Hard could not be loaded: PointSourceJsons/Hard/gc_level13: task 1 has 1 point, "
                             "two are needed"),
                  1);
    }
    // A smaller batch afterwards holds only its own levels.
    const auto& two = loader->LoadLevelsFromJSON2(Level::Hard, {3, 1});
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].figures.size(), 3u);
    EXPECT_EQ(two[1].figures.size(), 1u);

    // A batch started ahead (a scroll, while its frame is drawn) is what the same batch asked
    // for afterwards gives; asked for other levels, the loader reads those instead.
    loader->PrepareLevels(Level::Hard, {5, 6});
    const auto& ahead = loader->LoadLevelsFromJSON2(Level::Hard, {5, 6});
    ASSERT_EQ(ahead.size(), 2u);
    EXPECT_EQ(ahead[0].title, "Level 5");
    EXPECT_EQ(ahead[1].figures.size(), 6u);
    loader->PrepareLevels(Level::Hard, numbers);
    const auto& other = loader->LoadLevelsFromJSON2(Level::Hard, {9, 8, 7});
    ASSERT_EQ(other.size(), 3u);
    EXPECT_EQ(other[0].title, "Level 9");
    EXPECT_EQ(other[1].figures.size(), 8u);
    EXPECT_FALSE(other[2].ok);
    // A batch still being read when the scene ends is waited for, not left writing into a loader
    // that is gone.
    loader->PrepareLevels(Level::Hard, numbers);
    Node::Destroy(loader->GetNode());
    world.EndFrame();
    Resources::Locate("");
    Log::SetQuiet(false);
}

TEST(WorkerPoolTest, AStartedJobRunsWhileTheCallerWorksAndWaitGivesItWhole) {
    for (size_t workers : {size_t{0}, size_t{2}}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        WorkerPool pool(workers);
        std::vector<std::atomic<int>> first(200), second(50);
        const auto a = pool.Start(first.size(), [&](size_t i) { first[i].fetch_add(1); });
        // A job run meanwhile waits for the started one, which ends whole.
        pool.Run(second.size(), [&](size_t i) { second[i].fetch_add(1); });
        for (auto& r : first) ASSERT_EQ(r.load(), 1);
        for (auto& r : second) ASSERT_EQ(r.load(), 1);
        pool.Wait(a);  // long done: returns at once
        std::vector<std::atomic<int>> third(64);
        const auto b = pool.Start(third.size(), [&](size_t i) { third[i].fetch_add(1); });
        pool.Wait(b);
        for (auto& r : third) ASSERT_EQ(r.load(), 1);
        // Destroyed with a job under way, the pool lets it end first.
        std::vector<std::atomic<int>> last(300);
        {
            WorkerPool shortLived(workers);
            shortLived.Start(last.size(), [&](size_t i) { last[i].fetch_add(1); });
        }
        for (auto& r : last) ASSERT_EQ(r.load(), 1);
    }
}

TEST(WorkerPoolTest, EveryPartRunsOnceWhateverThePoolAndTheJob) {
    for (size_t workers : {size_t{0}, size_t{1}, size_t{3}}) {
        WorkerPool pool(workers);
        for (size_t parts : {size_t{0}, size_t{1}, size_t{2}, size_t{117}, size_t{1000}}) {
            std::vector<std::atomic<int>> runs(parts);
            std::atomic<int> threads_seen{0};
            const std::thread::id caller = std::this_thread::get_id();
            pool.Run(parts, [&](size_t i) {
                runs[i].fetch_add(1);
                if (std::this_thread::get_id() != caller) threads_seen.store(1);
            });
            for (size_t i = 0; i < parts; ++i) ASSERT_EQ(runs[i].load(), 1) << workers << " workers, part " << i << " of " << parts;
            if (workers == 0 || parts < 2) {
                EXPECT_EQ(threads_seen.load(), 0) << "a job too small to share runs on the caller";
            }
        }
    }
}
