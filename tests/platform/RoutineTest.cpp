/*
 * Checks on which frame a coroutine resumes after each kind of wait, and when it ends. Routines
 * are started on a component and run at once to their first wait; after that the world's frames of
 * 1/60 s carry them on. The tests note progress in a log stamped with the frame number, or count
 * loop turns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace {
struct Runner : ComponentT<Runner> {};

struct RoutineTest : ::testing::Test {
    World world;
    std::vector<std::string> log;
    // The frame counter is static and would otherwise run on from an earlier test, shifting the
    // stamps.
    void SetUp() override { Time::Reset(); }
    void Frame() { world.RunFrame(1.0f / 60, {}, nullptr); }
    std::string Stamp(const std::string& what) { return what + "@" + std::to_string(Time::frameCount); }
};
}  // namespace

TEST_F(RoutineTest, EachWaitResumesOnTheRightFrame) {
    Node* n = world.SceneRoot()->AddChild("n");
    auto* r = n->AddComponent<Runner>();
    bool flag = false;
    // The captures live in this lambda object and not in the coroutine, so it needs a name that
    // outlives the routine's last resume. A temporary lambda would leave them dangling.
    auto body = [&]() -> Routine {
        log.push_back(Stamp("start"));
        co_await NextFrame{};
        log.push_back(Stamp("next"));
        co_await EndOfFrame{};
        log.push_back(Stamp("eof"));
        co_await WaitSeconds{0.5f};  // 30 frames of 1/60 s
        log.push_back(Stamp("sec"));
        co_await WaitMilliseconds{100};  // 6 frames
        log.push_back(Stamp("ms"));
        co_await WaitUntil{[&] { return flag; }};
        log.push_back(Stamp("until"));
    };
    r->StartRoutine(body());
    EXPECT_EQ(log, (std::vector<std::string>{"start@0"})) << "a routine runs at once up to its first wait";
    // Frame 37 reaches the WaitUntil, which then holds through frame 40. The flag set after that
    // is seen in frame 41.
    for (int i = 0; i < 40; ++i) Frame();
    flag = true;
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"start@0", "next@1", "eof@1", "sec@31", "ms@37", "until@41"}));
}

TEST_F(RoutineTest, RoutineEndsWithItsComponentAndWithDeactivation) {
    Node* n = world.SceneRoot()->AddChild("n");
    auto* r = n->AddComponent<Runner>();
    int ticks = 0;
    auto loop = [&]() -> Routine {
        while (true) { ++ticks; co_await NextFrame{}; }
    };
    auto h = r->StartRoutine(loop());
    Frame();
    Frame();
    // One turn at the start and one for each of the two frames.
    EXPECT_EQ(ticks, 3);
    n->SetActive(false);
    Frame();
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(h.Done());

    n->SetActive(true);
    r->StartRoutine(loop());
    Frame();
    // The restart adds a turn and the frame another, 3 + 2 = 5. Had the first routine come back
    // with its node, the count would be 6.
    EXPECT_EQ(ticks, 5);
    Node::Destroy(n);
    Frame();  // destroyed at the end of this frame
    Frame();
    // The routine still gets its turn in the frame that ends with the destruction, and none
    // afterwards.
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, AwaitingARoutineWaitsForItToFinish) {
    Node* n = world.SceneRoot()->AddChild("n");
    auto* r = n->AddComponent<Runner>();
    auto child = [&]() -> Routine {
        co_await WaitSeconds{0.1f};
        log.push_back(Stamp("child"));
    };
    auto parent = [&]() -> Routine {
        co_await child();
        log.push_back(Stamp("parent"));
    };
    r->StartRoutine(parent());
    for (int i = 0; i < 10; ++i) Frame();
    ASSERT_EQ(log.size(), 2u);
    // 0.1 s is 6 frames of 1/60 s. The parent's frame is left open below, where only the text
    // before the number is compared.
    EXPECT_EQ(log[0], "child@6");
    EXPECT_EQ(log[1].substr(0, 7), "parent@");
}
