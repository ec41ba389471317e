/*
 * Checks the life of nodes and their components: callback order, activation, delayed destruction,
 * copying, and positions worked out through the parents. A Probe component writes its callbacks to
 * a log that the fixture owns and counts its updates, so a test changes the tree, runs frames and
 * compares the log. The geometry test needs no frames, since it reads positions straight after
 * setting them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/World.h"

namespace {
// Components are created by AddComponent and by cloning, so they reach the running test's log
// through this pointer. It must be set before the first Probe is added.
std::vector<std::string>* g_log = nullptr;

struct Probe : ComponentT<Probe> {
    // On an active node Awake runs inside AddComponent, before a caller can change the tag, so a
    // custom tag shows in the first entries only if the node was inactive.
    std::string tag = "p";
    int updates = 0;
    void Awake() override { g_log->push_back(tag + ":Awake"); }
    void OnEnable() override { g_log->push_back(tag + ":OnEnable"); }
    void Start() override { g_log->push_back(tag + ":Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { g_log->push_back(tag + ":OnDisable"); }
    void OnDestroy() override { g_log->push_back(tag + ":OnDestroy"); }
};

struct NodeTest : ::testing::Test {
    // Declared before the world and so destroyed after it, which keeps the log valid for callbacks
    // made while the world is torn down.
    std::vector<std::string> log;
    World world;
    void SetUp() override { g_log = &log; }
    void Frame() { world.RunFrame(1.0f / 60, {}, nullptr); }
};
}  // namespace

TEST_F(NodeTest, LifecycleOrderAndEndOfFrameDestruction) {
    Node* n = world.SceneRoot()->AddChild("n");
    auto* p = n->AddComponent<Probe>();
    EXPECT_EQ(log, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    Frame();
    EXPECT_EQ(log.back(), "p:Start");
    EXPECT_EQ(p->updates, 1);
    Frame();
    EXPECT_EQ(p->updates, 2);

    n->SetActive(false);
    Frame();
    EXPECT_EQ(p->updates, 2) << "an inactive node's components do not update";
    EXPECT_EQ(log.back(), "p:OnDisable");
    n->SetActive(true);
    EXPECT_EQ(log.back(), "p:OnEnable");

    // The handle turns false when the component is destroyed, so it can be tested when p may
    // already dangle.
    Handle<Probe> h(p);
    Node::Destroy(n);
    // The frame is run by its phases here, to look at the tree between the update and the end of
    // the frame.
    world.BeginFrame(1.0f / 60);
    world.UpdatePhase();
    EXPECT_TRUE(h) << "destruction waits for the end of the frame";
    EXPECT_EQ(world.SceneRoot()->ChildCount(), 1u);
    world.EndFrame();
    EXPECT_FALSE(h);
    EXPECT_EQ(world.SceneRoot()->ChildCount(), 0u);
    EXPECT_EQ(log[log.size() - 2], "p:OnDisable");
    EXPECT_EQ(log.back(), "p:OnDestroy");
}

TEST_F(NodeTest, AwakeWaitsUntilTheNodeIsFirstActive) {
    Node* parent = world.SceneRoot()->AddChild("parent");
    parent->SetActive(false);
    // The child's own flag is left alone; the inactive parent is enough to hold back Awake.
    Node* child = parent->AddChild("child");
    child->AddComponent<Probe>();
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
}

TEST_F(NodeTest, InstantiateMakesADeepCopyWithClonedComponents) {
    Node* tmpl = world.SceneRoot()->AddChild("template");
    // Switched off before any component is added, so the template logs nothing and the log later
    // holds the copy's callbacks alone.
    tmpl->SetActive(false);
    tmpl->SetLocalPosition({1, 2, 0});
    tmpl->SetSize({10, 20});
    auto* p = tmpl->AddComponent<Probe>();
    p->tag = "copy";
    Node* kid = tmpl->AddChild("kid");
    kid->AddComponent<Probe>()->tag = "kid";
    Node* holder = world.SceneRoot()->AddChild("holder");

    Node* copy = Node::Instantiate(tmpl, holder);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->ActiveSelf()) << "the copy keeps the template's active flag";
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(copy->Parent(), holder);
    EXPECT_EQ(copy->LocalPosition(), (Vector3{1, 2, 0}));
    EXPECT_EQ(copy->Size(), (Vector2{10, 20}));
    ASSERT_EQ(copy->ChildCount(), 1u);
    Probe* cp = copy->GetComponent<Probe>();
    ASSERT_NE(cp, nullptr);
    EXPECT_NE(cp, p);
    EXPECT_EQ(cp->GetNode(), copy);
    EXPECT_EQ(cp->tag, "copy");
    EXPECT_EQ(copy->Child(0)->GetComponent<Probe>()->GetNode(), copy->Child(0));

    copy->SetActive(true);
    // The parent finishes both callbacks before its child begins.
    EXPECT_EQ(log, (std::vector<std::string>{"copy:Awake", "copy:OnEnable", "kid:Awake", "kid:OnEnable"}));
    // Changing the copy leaves the template alone.
    copy->Child(0)->SetName("changed");
    EXPECT_EQ(tmpl->Child(0)->Name(), "kid");
}

TEST_F(NodeTest, WorldPositionScaleAndCornersFollowTheParentChain) {
    Node* a = world.SceneRoot()->AddChild("a");
    a->SetLocalPosition({10, 20, 0});
    a->SetLocalScale({2, 2, 1});
    Node* b = a->AddChild("b");
    b->SetLocalPosition({1, 1, 0});
    b->SetSize({4, 2});
    // The parent's scale applies to the offset: 10 + 2 * 1 = 12 and 20 + 2 * 1 = 22.
    EXPECT_EQ(b->Position(), (Vector3{12, 22, 0}));
    auto c = b->GetWorldCorners();
    // The size 4 x 2 doubles to 8 x 4 around (12, 22), giving x 8 to 16 and y 20 to 24.
    EXPECT_EQ(c[0], (Vector3{8, 20, 0}));   // lower-left
    EXPECT_EQ(c[1], (Vector3{8, 24, 0}));   // upper-left
    EXPECT_EQ(c[2], (Vector3{16, 24, 0}));  // upper-right
    EXPECT_EQ(c[3], (Vector3{16, 20, 0}));  // lower-right
    b->SetPosition({0, 0, 0});
    // The way back divides by the scale: (0 - 10) / 2 = -5 and (0 - 20) / 2 = -10.
    EXPECT_EQ(b->LocalPosition(), (Vector3{-5, -10, 0}));

    // Anchors measure from a point of the parent's rectangle.
    a->SetSize({100, 50});
    Node* top = a->AddChild("top");
    // The middle of the parent's top edge, 25 above its centre at a height of 50.
    top->SetAnchor({0.5f, 1.0f});
    top->SetLocalPosition({0, -5, 0});
    EXPECT_EQ(top->Position(), (Vector3{10, 20 + 2 * (25 - 5), 0}));
}
