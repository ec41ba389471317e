// The focus ring on a small screen of plain buttons: reading order, arrows by direction, a
// dialog that takes what it covers out of reach, Enter pressing the ringed button.
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/FocusRing.h"
#include "platform/World.h"

namespace {
// Runs whole frames of a world with four buttons: keys go in as input events, and their effect is
// read back as the focused node's name and a click count for each button. The ring is built once
// the buttons stand, and an empty frame runs before a test starts. Tests that alter the scene run
// another frame before looking at the focus again.
struct FocusRingTest : ::testing::Test {
    World world;
    Node* canvas = nullptr;
    std::map<std::string, int> clicks;

    void SetUp() override {
        world.SetScreenSize({768, 1366});  // one canvas unit per pixel
        canvas = world.SceneRoot()->AddChild("Canvas");
        canvas->AddComponent<Canvas>()->Fit(world.ScreenSize());
        // A B C in a row at the top, D under A.
        Add("A", {-250, 400});
        Add("B", {0, 400});
        Add("C", {250, 400});
        Add("D", {-250, 100});
        BuildFocusRing(world.PersistentRoot());
        Frame({});
    }
    Node* Add(const std::string& name, Vector2 at) {
        Node* n = canvas->AddChild(name);
        n->SetLocalPosition({at.x, at.y, 0});
        n->SetSize({160, 120});
        // The name is captured by value because the handler outlives this call.
        n->AddComponent<Button>()->onClick = [this, name] { ++clicks[name]; };
        return n;
    }
    void Frame(std::vector<int> keys) {
        std::vector<InputEvent> events;
        for (int k : keys) {
            InputEvent e{};
            e.type = InputEvent::Type::Key;
            e.key = k;
            events.push_back(e);
        }
        world.RunFrame(1.0f / 60, events, nullptr);
    }
    std::string Focused() {
        // An empty string stands for no focus, so buttons here need a name.
        Node* f = FocusRing::Instance()->Focused();
        return f ? f->Name() : "";
    }
};
}  // namespace

TEST_F(FocusRingTest, TabAndArrowsWalkTheButtonsAndEnterPressesTheOneInTheRing) {
    EXPECT_EQ(Focused(), "");
    Node* ring = world.PersistentRoot()->Find("Ring");
    EXPECT_FALSE(ring->ActiveSelf()) << "no ring until a key asks for it";
    // Tab wraps from D to A and ShiftTab back again, but Right stays on C at the end of the row.
    // Down from B reaches D, 250 units to the left, as no other button is lower.
    const std::vector<std::pair<int, std::string>> walk = {
        {Key::Tab, "A"},   {Key::Tab, "B"},      {Key::Tab, "C"},   {Key::Tab, "D"},  {Key::Tab, "A"},
        {Key::ShiftTab, "D"}, {Key::Up, "A"},    {Key::Right, "B"}, {Key::Right, "C"}, {Key::Right, "C"},
        {Key::Left, "B"},  {Key::Down, "D"},
    };
    for (const auto& [key, expected] : walk) {
        Frame({key});
        EXPECT_EQ(Focused(), expected) << "after key " << key;
    }
    EXPECT_TRUE(ring->ActiveSelf());
    const RectF around = world.ScreenRectOf(ring), button = world.ScreenRectOf(world.SceneRoot()->Find("D"));
    EXPECT_LT(around.x, button.x);
    EXPECT_GT(around.x + around.w, button.x + button.w) << "the ring goes round the button";
    Frame({Key::Return});
    Frame({Key::Space});
    EXPECT_EQ(clicks["D"], 2);
}

TEST_F(FocusRingTest, ADialogTakesWhatItCoversOutOfReach) {
    for (int i = 0; i < 3; ++i) Frame({Key::Tab});
    ASSERT_EQ(Focused(), "C");
    // A dialog over the top row with one button of its own.
    Node* dialog = canvas->AddChild("Dialog");
    // Spans y 250 to 550 over the full width, hiding the row at 340 to 460, while D ends at 160
    // and stays in reach.
    dialog->SetLocalPosition({0, 400, 0});
    dialog->SetSize({768, 300});
    dialog->SetBlocksPointer(true);
    Node* ok = dialog->AddChild("Ok");
    ok->SetSize({200, 100});
    ok->AddComponent<Button>()->onClick = [this] { ++clicks["Ok"]; };
    Frame({});
    EXPECT_EQ(Focused(), "") << "the ringed button went under the dialog";
    std::vector<std::string> names;
    for (Node* n : FocusRing::Instance()->Candidates()) names.push_back(n->Name());
    // Reading order again: Ok lies at y 400, above D at 100.
    EXPECT_EQ(names, (std::vector<std::string>{"Ok", "D"}));
    // With the focus lost, Tab starts from the first candidate, Ok, and not from where C was.
    Frame({Key::Tab});
    Frame({Key::Return});
    EXPECT_EQ(clicks["Ok"], 1);
    EXPECT_EQ(clicks["C"], 0);
}
