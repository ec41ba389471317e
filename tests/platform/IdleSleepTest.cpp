#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "platform/MainThread.h"
#include "platform/Node.h"
#include "platform/RenderBackend.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/sdl/WindowLoop.h"

// How long the window loop may sleep after a frame, and that time slept counts in full.
namespace {
struct Owner : ComponentT<Owner> {};
constexpr double kNever = std::numeric_limits<double>::infinity();

// A world with one node and a component to own routines, settled for a few frames.
struct Stage {
    World world;
    NullRenderBackend screen;
    Node* node;
    Owner* owner;
    Stage() {
        Time::Reset();
        MainThread::Reset();
        node = world.SceneRoot()->AddChild("n");
        owner = node->AddComponent<Owner>();
    }
    ~Stage() { MainThread::Reset(); }
    void Frame() { world.RunFrame(1.0f / 60, {}, &screen); }
    void Settle() {
        for (int i = 0; i < 3; ++i) Frame();
    }
};
}  // namespace

TEST(IdleSleepTest, DueTimeFollowsWhatWaits) {
    struct Case {
        std::string what;
        std::function<void(Stage&)> arrange;
        double due;  // seconds after the three settling frames
    };
    const Case cases[] = {
        {"nothing at all", [](Stage&) {}, kNever},
        {"a routine waiting 2 s", [](Stage& s) { s.owner->StartRoutine([]() -> Routine { co_await WaitSeconds{2}; }()); },
         2 - 3.0 / 60},
        {"a routine waiting for the next frame, again and again",
         [](Stage& s) { s.owner->StartRoutine([]() -> Routine { while (true) co_await NextFrame{}; }()); }, 0},
        {"a routine polling a condition",
         [](Stage& s) { s.owner->StartRoutine([]() -> Routine { co_await WaitUntil{[] { return false; }}; }()); }, 0},
        {"work after 1.5 s", [](Stage&) { MainThread::After(1.5f, [] {}); }, 1.5 - 3.0 / 60},
        // No pump drains it in this world, so it stays due however many frames run.
        {"work posted from another thread", [](Stage&) { MainThread::Post([] {}); }, 0},
        {"an endless pulse", [](Stage& s) { s.world.Tweens().Scale(s.node, 1.1f, 0.5f)->SetLoops(-1); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage s;
        c.arrange(s);
        s.Settle();
        const double due = s.world.SecondsUntilDue();
        if (c.due == kNever) EXPECT_EQ(due, kNever);
        else EXPECT_NEAR(due, c.due, 1e-6);
    }
}

TEST(IdleSleepTest, AFrameThatChangedSomethingIsFollowedByAnother) {
    Stage s;
    s.Settle();
    EXPECT_EQ(s.world.SecondsUntilDue(), kNever);
    // A change during the frame after drawing (a glide that moved the list, say) needs the
    // next frame to draw it and to see whether it goes on.
    s.world.BeginFrame(1.0f / 60);
    s.world.UpdatePhase();
    s.world.Render(s.screen);
    s.node->SetLocalPosition({1, 0, 0});
    s.world.EndFrame();
    EXPECT_EQ(s.world.SecondsUntilDue(), 0);
    s.Frame();
    EXPECT_EQ(s.world.SecondsUntilDue(), kNever);
}

TEST(IdleSleepTest, TimeAsleepEndsATimedWaitOnTheFirstFrameAfterIt) {
    Stage s;
    bool resumed = false;
    s.owner->StartRoutine([](bool* done) -> Routine {
        co_await WaitSeconds{5};
        *done = true;
    }(&resumed));
    s.Frame();
    const double due = s.world.SecondsUntilDue();
    ASSERT_GT(due, 4.9);
    // The loop slept `due` seconds; the next frame's own step is capped at 0.1 s.
    const float dt = 0.1f;
    World::PassIdleTime(due - dt);
    s.world.RunFrame(dt, {}, &s.screen);
    EXPECT_TRUE(resumed);
}

TEST(IdleWindowLoopTest, AStillWindowSleepsUntilItsTimedWaitIsDue) {
    Time::Reset();
    World world;
    WindowLoop window;
    std::string error;
    ASSERT_TRUE(window.Open({90, 160}, "idle", &error)) << error;
    world.SetScreenSize(window.ViewSize());
    Node* n = world.SceneRoot()->AddChild("n");
    auto* owner = n->AddComponent<Owner>();
    owner->StartRoutine([](World* w) -> Routine {
        co_await WaitSeconds{0.5f};
        w->Quit();
    }(&world));
    EXPECT_EQ(window.Run(world), 0);
    // Frame by frame that is 30 frames; asleep, a few around the start and the wake-up.
    EXPECT_LT(Time::frameCount, 10);
    EXPECT_GE(Time::timeAsDouble, 0.5);
}
