/*
 * Drives pointer input through a headless World and checks which node hears it, then checks the
 * camera's screen and world conversions on their own. The fixture builds a canvas that fills a 768
 * x 1366 screen, and each step sends one event in a frame of its own. A press picks its receiver
 * by position and stacking order, and later moves and releases go to that same receiver.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Node.h"
#include "platform/World.h"

namespace {
struct Recorder : ComponentT<Recorder>, IPointerHandler {
    std::vector<std::string> events;
    void OnPointerDown(const PointerEventData&) override { events.push_back("down"); }
    void OnDrag(const PointerEventData& e) override { events.push_back("drag " + std::to_string(int(e.position.x))); }
    void OnPointerUp(const PointerEventData&) override { events.push_back("up"); }
};

struct InputTest : ::testing::Test {
    World world;
    Node* canvas = nullptr;
    void SetUp() override {
        // The screen size must be set first, because Fit below takes its size from the world.
        world.SetScreenSize({768, 1366});
        canvas = world.SceneRoot()->AddChild("Canvas");
        canvas->AddComponent<Canvas>()->Fit(world.ScreenSize());
    }
    // Runs a whole frame for the single event, so a Down and its Up arrive in separate frames.
    void Send(InputEvent::Type t, float x, float y) {
        InputEvent e{};
        e.type = t;
        e.position = {x, y};
        world.RunFrame(1.0f / 60, {e}, nullptr);
    }
};
}  // namespace

TEST_F(InputTest, DownGoesToTopmostAndDragAndUpStayWithThePressedNode) {
    Node* below = canvas->AddChild("below");
    below->SetSize({400, 400});
    auto* rb = below->AddComponent<Recorder>();
    Node* above = canvas->AddChild("above");
    above->SetSize({100, 100});
    auto* ra = above->AddComponent<Recorder>();
    // Canvas centre is the screen centre (384, 683).
    Send(InputEvent::Type::Down, 384, 683);
    Send(InputEvent::Type::Move, 700, 683);  // far outside "above"
    Send(InputEvent::Type::Up, 700, 683);
    EXPECT_EQ(ra->events, (std::vector<std::string>{"down", "drag 700", "up"}));
    EXPECT_TRUE(rb->events.empty());

    // "above" covers x 334 to 434 and "below" 184 to 584, so x = 534 hits only the lower one.
    Send(InputEvent::Type::Down, 384 + 150, 683);  // only "below" is there
    Send(InputEvent::Type::Up, 384 + 150, 683);
    EXPECT_EQ(rb->events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(InputTest, SwitchedOffCanvasAndBlockingPanelsStopThePointer) {
    Node* b = canvas->AddChild("button");
    b->SetSize({200, 200});
    int clicks = 0;
    b->AddComponent<Button>()->onClick = [&] { ++clicks; };
    Send(InputEvent::Type::Down, 384, 683);
    Send(InputEvent::Type::Up, 384, 683);
    EXPECT_EQ(clicks, 1);

    canvas->GetComponent<Canvas>()->inputEnabled = false;
    Send(InputEvent::Type::Down, 384, 683);
    Send(InputEvent::Type::Up, 384, 683);
    EXPECT_EQ(clicks, 1);
    // Switched on again so that the panel alone can account for the missing click in the next
    // step.
    canvas->GetComponent<Canvas>()->inputEnabled = true;

    // Added after the button, so it lies on top of it, and its size covers the whole screen.
    Node* panel = canvas->AddChild("panel");
    panel->SetSize({768, 1366});
    panel->SetBlocksPointer(true);
    Send(InputEvent::Type::Down, 384, 683);
    Send(InputEvent::Type::Up, 384, 683);
    EXPECT_EQ(clicks, 1);

    // A release outside the button is not a click.
    panel->SetActive(false);
    // With the panel off the press reaches the button, which covers x 284 to 484 and y 583 to 783.
    Send(InputEvent::Type::Down, 384, 683);
    Send(InputEvent::Type::Up, 10, 10);
    EXPECT_EQ(clicks, 1);
}

TEST(Camera, ScreenWorldRoundTrips) {
    Camera cam;
    cam.SetScreenSize({1080, 1920});
    cam.orthographicSize = 4;
    cam.position = {0.5f, 1.5f, -10};
    for (Vector3 w : {Vector3{0, 0, 0}, Vector3{-1.875f, 2.625f, 0}, Vector3{3.3f, -7.1f, 0}}) {
        Vector3 s = cam.WorldToScreenPoint(w);
        Vector3 back = cam.ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, w.x, 1e-4f);
        EXPECT_NEAR(back.y, w.y, 1e-4f);
    }
    // The camera's own x lands in the middle of the screen, 1080 / 2 = 540.
    EXPECT_FLOAT_EQ(cam.WorldToScreenPoint({0.5f, 1.5f, 0}).x, 540);
    // orthographicSize is half the visible height, so 1920 pixels over 8 units give 240.
    EXPECT_FLOAT_EQ(cam.PixelsPerUnit(), 240);
}
