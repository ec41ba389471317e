// The picture editor on the screens the game supports, tall phones to 3:4 tablets: every
// control inside the screen and clear of the others, the axis numbers clear of the colours, and
// a tap on a grid node still drawing there, also after the window changed size.
#include <gtest/gtest.h>

#include "menus/MenuScene.h"
#include "platform/LineRenderer.h"
#include "platform/ScriptHooks.h"

using namespace menus_test;

namespace {
struct EditorScreensTest : MenuScene, ::testing::WithParamInterface<Vector2> {
    void OpenEditor(Vector2 size) {
        world.SetScreenSize(size);
        LaunchPastOnboarding();
        TapAndLoad("MakePictureButton");
        ASSERT_TRUE(Shown("EditorSaveButton"));
    }
    RectF RectOf(const std::string& name) const {
        Node* n = Active(name);
        EXPECT_NE(n, nullptr) << name;
        return n ? n->WorldRect() : RectF{};
    }
    static bool Overlap(const RectF& a, const RectF& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
    // What a child sees and taps, none of which may cover another or leave the screen.
    void ExpectLaidOut(const std::string& when) {
        std::vector<std::string> names{"EditorBackButton", "EditorNameField", "EditorRangeEasy", "EditorRangeMedium",
                                       "EditorRangeHard",  "Sheet",           "EditorLiftButton", "EditorUndoButton",
                                       "EditorSaveButton", "EditorStatus"};
        for (int c = 0; c < 7; ++c) names.push_back("EditorColour_" + std::to_string(c));
        const Vector2 screen = world.ScreenSize();
        for (size_t i = 0; i < names.size(); ++i) {
            const RectF r = RectOf(names[i]);
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= screen.x + 0.5f && r.y + r.h <= screen.y + 0.5f)
                << names[i] << " leaves the screen " << when;
            for (size_t j = i + 1; j < names.size(); ++j)
                EXPECT_FALSE(Overlap(r, RectOf(names[j]))) << names[i] << " and " << names[j] << " overlap " << when;
        }
        const RectF colours = RectOf("EditorColour_0");
        for (int n = 0; n <= 5; ++n)
            EXPECT_GT(RectOf("NX" + std::to_string(n)).y, colours.y + colours.h) << "axis number " << n << " " << when;
    }
    // A tap on grid nodes a, then b, as a finger would; the segment drawn between them.
    void ExpectTapsDraw(Vector2 a, Vector2 b) {
        for (Vector2 node : {a, b}) {
            auto px = ScriptHooks::gridToScreen(node);
            ASSERT_TRUE(px);
            scene_drive::TapAt(world, *px);
        }
        Frames(1);
        Node* segment = nullptr;
        for (Node* s : Active("Lines")->Children())
            if (!s->DestroyPending() && s->Name().starts_with("Segment")) segment = s;
        ASSERT_NE(segment, nullptr);
        const auto& points = segment->GetComponent<LineRenderer>()->Points();
        const float cell = 600.0f / 5;  // Easy, in the field's own units
        EXPECT_NEAR(points.back().x, (b.x - 2.5f) * cell, 0.01f);
        EXPECT_NEAR(points.back().y, (b.y - 2.5f) * cell, 0.01f);
    }
};
}  // namespace

TEST_P(EditorScreensTest, EverythingFitsAndTapsLandOnTheirNodes) {
    OpenEditor(GetParam());
    ExpectLaidOut("as opened");
    ExpectTapsDraw({0, 0}, {5, 5});
}

INSTANTIATE_TEST_SUITE_P(Screens, EditorScreensTest,
                         ::testing::Values(Vector2{1080, 1920}, Vector2{540, 960}, Vector2{540, 720}, Vector2{768, 1024},
                                           Vector2{600, 800}, Vector2{720, 1080}),
                         [](const ::testing::TestParamInfo<Vector2>& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

TEST_F(EditorScreensTest, AResizeLaysTheEditorOutAgainAndKeepsThePicture) {
    OpenEditor({540, 960});
    ExpectTapsDraw({1, 1}, {4, 2});
    InputEvent resize{};
    resize.type = InputEvent::Type::Resize;
    resize.size = {768, 1024};
    Send(resize);
    Frames(2);
    ExpectLaidOut("after the resize");
    EXPECT_TRUE(Shown("Segment0")) << "the line drawn before is still there";
    ExpectTapsDraw({2, 3}, {0, 5});
}
