// A window resized during a level keeps the whole game screen usable: every control on screen
// and hit where it is drawn, the field between the captions and the colour panel.
#include <gtest/gtest.h>

#include "GameSceneKit.h"

namespace {
using scene_test::GameSceneTest;

struct Resize {
    Vector2 from, to;
};
struct ResizeDuringLevelTest : GameSceneTest, ::testing::WithParamInterface<Resize> {
    // The node is drawn inside the screen and a tap at its centre reaches it.
    void ExpectReachable(const std::string& name) {
        Node* n = Active(name);
        ASSERT_NE(n, nullptr) << name << " is not shown";
        const RectF r = world->ScreenRectOf(n);
        const Vector2 s = world->ScreenSize();
        EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.w <= s.x + 0.5f && r.y + r.h <= s.y + 0.5f)
            << name << " leaves the " << s.x << "x" << s.y << " screen: " << r.x << "," << r.y << " " << r.w << "x" << r.h;
        Node* hit = world->HitTest(r.Center());
        EXPECT_TRUE(hit && (hit == n || n->IsAncestorOf(hit))) << name << " is covered by " << (hit ? hit->Name() : "nothing");
    }
    float Top(const std::string& name) const { const RectF r = world->ScreenRectOf(Active(name)); return r.y + r.h; }
    float Bottom(const std::string& name) const { return world->ScreenRectOf(Active(name)).y; }
};
std::string SizesName(const ::testing::TestParamInfo<Resize>& info) {
    auto size = [](Vector2 s) { return std::to_string(static_cast<int>(s.x)) + "x" + std::to_string(static_cast<int>(s.y)); };
    return size(info.param.from) + "To" + size(info.param.to);
}
}  // namespace

TEST_P(ResizeDuringLevelTest, EveryControlStaysReachableAndALineCanBeDrawn) {
    const Resize c = GetParam();
    screen = c.from;
    Open(Level::Easy, 1);
    world->SetScreenSize(c.to);  // as the window's resize event does
    Device::SetScreenSize(c.to);
    Frames(2);

    for (const char* name : {"BackButton", "PointListButton", "MenuButton", "SetColorButton", "Button_0", "Button_6"})
        ExpectReachable(name);
    // The field lies between the caption block and the colour panel, its y axis whole.
    const float captionsBottom = Bottom("FieldHud"), panelTop = Top("ColorsPanel");
    for (Vector2 g : {Vector2{0, 0}, Vector2{0, 5}, Vector2{5, 0}}) {
        EXPECT_LT(Px(g.x, g.y).y, captionsBottom) << g.x << "," << g.y;
        EXPECT_GT(Px(g.x, g.y).y, panelTop) << g.x << "," << g.y;
    }

    Click("PointListButton");
    Seconds(1);
    ASSERT_NE(Active("PointListPanel"), nullptr);
    EXPECT_GE(Bottom("PointListPanel"), -0.5f) << "the list fits the screen";
    EXPECT_LE(Top("PointListPanel"), Bottom("BackButton") + 0.5f) << "under the top buttons";
    Click("PointListButtonMirrored");
    Seconds(1);

    DrawLineAt(0);
    EXPECT_EQ(ProgressCount(), 1);
    Click("BackButton");
    Seconds(1);
    EXPECT_NE(Active("LeaveYesButton"), nullptr) << "a line was drawn: the question";
    Click("LeaveYesButton");
    Seconds(1);
    EXPECT_EQ(world->ActiveSceneIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ResizeDuringLevelTest,
                         ::testing::Values(Resize{{400, 1000}, {540, 960}}, Resize{{540, 960}, {420, 1000}},
                                           Resize{{1080, 1920}, {600, 700}}),
                         SizesName);
