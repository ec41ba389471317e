#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Node.h"
#include "platform/SceneDriver.h"
#include "platform/World.h"

namespace {
struct Counter : ComponentT<Counter> {
    int* clicks = nullptr;
    void Count() { ++*clicks; }
};

struct ButtonBindTest : ::testing::Test {
    World world;
    Node* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;

    void SetUp() override {
        world.SetScreenSize({768, 1366});
        canvas = world.SceneRoot()->AddChild("Canvas");
        canvas->AddComponent<Canvas>()->Fit(world.ScreenSize());
        Node* n = canvas->AddChild("Tapped");
        n->SetSize({200, 200});
        button = n->AddComponent<Button>();
        scene_drive::Frame(world);
    }
    Counter* NewOwner(const std::string& name) {
        auto* c = canvas->AddChild(name)->AddComponent<Counter>();
        c->clicks = &clicks;
        return c;
    }
    void Tap() { ASSERT_TRUE(scene_drive::TapNode(world, "Tapped")); }
    void KillNode(Node* n) {
        Node::Destroy(n);
        scene_drive::Frame(world);
    }
};
}  // namespace

// Every form of handler, tapped the way a player taps, runs while its owner lives and is
// skipped (the button itself unharmed) once the owner is gone.
TEST_F(ButtonBindTest, HandlerRunsOnlyWhileItsOwnerLives) {
    struct Case {
        const char* form;
        void (*bind)(Button*, Counter*);
    };
    const Case cases[] = {
        {"member function", [](Button* b, Counter* c) { b->Bind(c, &Counter::Count); }},
        {"callable of the owner", [](Button* b, Counter* c) { b->Bind(c, [](Counter& o) { o.Count(); }); }},
        // A node as the owner, the handler reaching its component.
        {"node owner", [](Button* b, Counter* c) {
             b->Bind(c->GetNode(), [](Node& n) { n.GetComponent<Counter>()->Count(); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        clicks = 0;
        Counter* owner = NewOwner(c.form);
        c.bind(button, owner);
        Tap();
        EXPECT_EQ(clicks, 1);

        KillNode(owner->GetNode());
        Tap();
        button->Click();  // the keyboard's and the scripts' way in
        EXPECT_EQ(clicks, 1);  // only the click before
        EXPECT_FALSE(button->Pressed());
        EXPECT_FLOAT_EQ(button->GetNode()->LocalScale().x, 1.0f);  // the press animation undone
    }
}

// Bound to the next owner, the same button works again; a handler that destroys its own owner
// finishes its click and then stays silent.
TEST_F(ButtonBindTest, ButtonKeepsWorkingAfterAnOwnerDied) {
    Counter* first = NewOwner("First");
    button->Bind(first, &Counter::Count);
    KillNode(first->GetNode());

    Counter* second = NewOwner("Second");
    button->Bind(second, [](Counter& o) {
        o.Count();
        Node::Destroy(o.GetNode());
    });
    Tap();
    EXPECT_EQ(clicks, 1);
    scene_drive::Frame(world);
    Tap();
    EXPECT_EQ(clicks, 1);

    // A handler of no owner at all never runs, rather than running on nothing.
    button->Bind(static_cast<Counter*>(nullptr), [&] { ++clicks; });
    Tap();
    EXPECT_EQ(clicks, 1);
}
