/*
 * Checks who owns a singleton instance over time: which one survives a scene load, which one takes
 * over, and what quitting leaves behind, plus the mirroring of pause events and the deferred
 * removal of child nodes. The fixture registers a builder for scene 0, so a test that needs those
 * components loads that scene first, while the others hang nodes directly on the scene root.
 * Destruction is only requested by the calls under test and completes when a frame runs, so the
 * expectations depend on where Frame() stands. The StateManager outlives each test and is
 * therefore reset on both sides.
 */
#include <gtest/gtest.h>

#include "model/ApplicationPause.h"
#include "model/HelperUtils.h"
#include "model/Progress.h"
#include "model/Singleton.h"
#include "model/StateManager.h"
#include "platform/World.h"

namespace {
struct Plain : StaticInstance<Plain> {};
struct Scoped : Singleton<Scoped> {};

struct SingletonTest : ::testing::Test {
    World world;
    void SetUp() override {
        *StateManager::GetInstance() = StateManager{};
        // Every load of scene 0 brings a Progress and a scene-bound singleton, as the game scene does.
        world.RegisterScene(0, [](World&, Node* root) {
            root->AddChild("progress")->AddComponent<Progress>();
            root->AddChild("scoped")->AddComponent<Scoped>();
            root->AddChild("pause")->AddComponent<ApplicationPause>();
        });
    }
    void TearDown() override { *StateManager::GetInstance() = StateManager{}; }
    void Frame(std::vector<InputEvent> events = {}) { world.RunFrame(1.0f / 60, events, nullptr); }
};
}  // namespace

TEST_F(SingletonTest, PersistentSingletonSurvivesSceneLoadsAndDuplicatesDestroyThemselves) {
    world.LoadSceneNow(0);
    Progress* first = Progress::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(world.PersistentRoot()->IsAncestorOf(first->GetNode()));
    first->ProgressCountIncrement();
    Scoped* scopedFirst = Scoped::Instance();
    ASSERT_NE(scopedFirst, nullptr);
    // The handle turns false once its object is destroyed, so it can be tested after the scene
    // loads, when the raw pointer would dangle.
    Handle<Scoped> scopedHandle(scopedFirst);

    for (int load = 0; load < 2; ++load) {
        world.LoadSceneNow(0);
        Frame();  // the duplicate's destruction takes effect at the end of the frame
        EXPECT_EQ(Progress::Instance(), first) << "the first Progress is still the instance";
        EXPECT_EQ(first->ProgressCount(), 1) << "and keeps its counts";
        // Both searches add to the same vector: the survivor sits under the persistent root and a
        // leftover duplicate would sit under the scene root, so a total of one rules out both
        // places.
        std::vector<Progress*> all;
        world.PersistentRoot()->GetComponentsInChildren<Progress>(all, true);
        world.SceneRoot()->GetComponentsInChildren<Progress>(all, true);
        EXPECT_EQ(all.size(), 1u) << "the second Progress destroyed itself";
        EXPECT_EQ(world.SceneRoot()->Find("progress"), nullptr);
    }
    EXPECT_FALSE(scopedHandle) << "a plain Singleton dies with its scene";
    ASSERT_NE(Scoped::Instance(), nullptr) << "and the next scene's one takes over";
    EXPECT_TRUE(world.SceneRoot()->IsAncestorOf(Scoped::Instance()->GetNode()));
}

TEST_F(SingletonTest, StaticInstanceIsTheLatestAndIsClearedOnQuit) {
    auto* a = world.SceneRoot()->AddChild("a")->AddComponent<Plain>();
    EXPECT_EQ(Plain::Instance(), a);
    auto* b = world.SceneRoot()->AddChild("b")->AddComponent<Plain>();
    EXPECT_EQ(Plain::Instance(), b) << "a plain static instance is the last one created";
    Handle<Plain> hb(b);
    world.Quit();
    // The instance is already null before a frame runs; the object behind it is checked only after
    // the next one.
    EXPECT_EQ(Plain::Instance(), nullptr);
    Frame();
    EXPECT_FALSE(hb) << "quitting destroys the instance's object";
}

TEST_F(SingletonTest, PauseStateIsMirroredIntoTheStateManager) {
    world.LoadSceneNow(0);
    auto* state = StateManager::GetInstance();
    InputEvent pause{};
    pause.type = InputEvent::Type::Pause;
    Frame({pause});
    EXPECT_TRUE(state->isApplicationPause);
    InputEvent resume{};
    resume.type = InputEvent::Type::Resume;
    Frame({resume});
    EXPECT_FALSE(state->isApplicationPause);
}

TEST_F(SingletonTest, ClearChildrenDestroysEveryChildAtTheEndOfTheFrame) {
    Node* parent = world.SceneRoot()->AddChild("parent");
    for (int i = 0; i < 3; ++i) parent->AddChild("child")->AddChild("grandchild");
    HelperUtils::ClearChildren(parent);
    EXPECT_EQ(parent->ChildCount(), 3u);
    Frame();
    EXPECT_EQ(parent->ChildCount(), 0u);
    HelperUtils::ClearChildren(parent);  // none left: nothing happens
    HelperUtils::ClearChildren(nullptr);
    Frame();
    // The one child left is the parent itself: only what was below it is removed.
    EXPECT_EQ(world.SceneRoot()->ChildCount(), 1u);
}
