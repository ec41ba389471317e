#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/Node.h"
#include "platform/World.h"

namespace {
struct Listener : ComponentT<Listener> {};
}  // namespace

TEST(Event, RunsInRegistrationOrderTwiceWhenRegisteredTwiceAndSkipsDeadOwners) {
    World world;
    Node* a = world.SceneRoot()->AddChild("a");
    Node* b = world.SceneRoot()->AddChild("b");
    auto* la = a->AddComponent<Listener>();
    auto* lb = b->AddComponent<Listener>();
    Event<int> ev;
    std::vector<std::string> calls;
    ev.Subscribe(la, [&](int v) { calls.push_back(std::string("a") += std::to_string(v)); });
    ev.Subscribe(lb, [&](int v) { calls.push_back(std::string("b") += std::to_string(v)); });
    ev.Subscribe(la, [&](int v) { calls.push_back(std::string("a") += std::to_string(v)); });
    ev.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1"}));

    calls.clear();
    Node::Destroy(b);
    ev.Raise(2);  // destruction waits for the end of the frame
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2", "a2"}));
    world.EndFrame();
    calls.clear();
    ev.Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a3", "a3"}));
    EXPECT_EQ(ev.Count(), 2);

    // Removing a handler that is not registered does nothing; removing one takes the first.
    ev.Unsubscribe(lb);
    ev.Unsubscribe(la);
    calls.clear();
    ev.Raise(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"a4"}));
}

TEST(Event, HandlerAddedWhileRaisingWaitsAndNestedRaisesDeliverAtOnce) {
    Event<> outer, inner;
    std::vector<std::string> calls;
    inner.SubscribeStatic([&] { calls.push_back("inner"); });
    outer.SubscribeStatic([&] {
        calls.push_back("outer1");
        inner.Raise();
        outer.SubscribeStatic([&] { calls.push_back("late"); });
    });
    outer.SubscribeStatic([&] { calls.push_back("outer2"); });
    outer.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"outer1", "inner", "outer2"}));
}

// An event that is never raised still lets go of the handlers of owners that died, so a
// listener per scene does not pile up over a long session.
TEST(Event, ReleasesHandlersOfDeadOwnersWithoutBeingRaised) {
    World world;
    Event<> rarelyRaised;
    auto held = std::make_shared<int>(0);
    for (int i = 0; i < 3; ++i) {
        Node* scene = world.SceneRoot()->AddChild("scene");
        rarelyRaised.Subscribe(scene->AddComponent<Listener>(), [held] { ++*held; });
        Node::Destroy(scene);
        world.EndFrame();
    }
    // The last handler is dropped on the next subscription.
    rarelyRaised.SubscribeStatic([] {});
    EXPECT_EQ(held.use_count(), 1);
    rarelyRaised.Raise();
    EXPECT_EQ(*held, 0);
}
