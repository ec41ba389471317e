// The frame loop leaves out started components whose class keeps the empty Update; every
// class that has an Update, however it is declared, still gets it each frame.
#include <gtest/gtest.h>

#include <functional>

#include "platform/Node.h"
#include "platform/World.h"

namespace {
struct Quiet : ComponentT<Quiet> {
    int starts = 0;
    void Start() override { ++starts; }
};
struct Public : ComponentT<Public> {
    int updates = 0;
    void Update() override { ++updates; }
};
class Private : public ComponentT<Private> {
public:
    int updates = 0;

private:
    void Update() override { ++updates; }
};
struct Inherited : ComponentT<Inherited, Public> {};
}  // namespace

TEST(UpdateSkipTest, OnlyClassesWithoutUpdateAreLeftOut) {
    World world;
    Node* n = world.SceneRoot()->AddChild("n");
    auto* quiet = n->AddComponent<Quiet>();
    auto* pub = n->AddComponent<Public>();
    auto* priv = n->AddComponent<Private>();
    auto* inherited = n->AddComponent<Inherited>();
    EXPECT_FALSE(quiet->HasUpdate());
    EXPECT_TRUE(pub->HasUpdate() && priv->HasUpdate() && inherited->HasUpdate());
    for (int i = 0; i < 3; ++i) world.RunFrame(1.0f / 60, {}, nullptr);
    EXPECT_EQ(quiet->starts, 1) << "Start still runs once";
    EXPECT_EQ(pub->updates, 3);
    EXPECT_EQ(priv->updates, 3);
    EXPECT_EQ(inherited->updates, 3);
}

// The components to update are looked for again only after the tree changed; every kind of
// change must still be seen at the next frame.
TEST(UpdateSkipTest, TheFrameAfterAnyChangeOfTheTreeUpdatesWhatItHoldsThen) {
    World world;
    Node* root = world.SceneRoot();
    Node* a = root->AddChild("a");
    Node* b = root->AddChild("b");
    auto* first = a->AddComponent<Public>();
    auto frame = [&] { world.RunFrame(1.0f / 60, {}, nullptr); };
    frame();
    frame();
    ASSERT_EQ(first->updates, 2);

    struct Step {
        const char* change;
        std::function<void()> make;
        std::function<Public*()> concerned;
        int updatesInTheFrame;  // 1: updated in the frame after the change, 0: not
    };
    Public* added = nullptr;
    Public* onNew = nullptr;
    Public* cloned = nullptr;
    const Step steps[] = {
        {"a component added to a node", [&] { added = b->AddComponent<Public>(); }, [&] { return added; }, 1},
        {"a child added", [&] { onNew = b->AddChild("c")->AddComponent<Public>(); }, [&] { return onNew; }, 1},
        {"its node switched off", [&] { a->SetActive(false); }, [&] { return first; }, 0},
        {"switched on again", [&] { a->SetActive(true); }, [&] { return first; }, 1},
        {"moved under a node that is off",
         [&] {
             b->SetActive(false);
             a->SetParent(b);
         },
         [&] { return first; }, 0},
        {"and back", [&] { a->SetParent(root); }, [&] { return first; }, 1},
        {"a copy made", [&] { cloned = Node::Instantiate(a, root)->GetComponent<Public>(); }, [&] { return cloned; }, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.change);
        s.make();
        Public* p = s.concerned();
        ASSERT_TRUE(p);
        const int before = p->updates;
        frame();
        EXPECT_EQ(p->updates - before, s.updatesInTheFrame);
    }
    // A component destroyed is updated no more, and nothing is left pointing at it.
    Node::Destroy(first);
    frame();
    frame();
    EXPECT_EQ(a->GetComponent<Public>(), nullptr);
}
