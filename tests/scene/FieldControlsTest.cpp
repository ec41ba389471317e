// The game field's controls as a child uses them: the set-colour button, the point list and
// the settings panel's switches, on the real game scene.
#include <gtest/gtest.h>

#include "GameSceneKit.h"
#include "platform/Image.h"

namespace {
using scene_test::GameSceneTest;

struct FieldControlsTest : GameSceneTest {
    std::string SetColourSwatch() const { return Active("SetColorButton")->Find("Swatch")->GetComponent<Image>()->Sprite(); }
};
}  // namespace

TEST_F(FieldControlsTest, TheSetColourButtonShowsTheColourOfTheFigureBeingDrawn) {
    Open(Level::Easy, 4);  // an orange line, then a red figure
    EXPECT_EQ(SetColourSwatch(), "sprites/swatch_orange") << "before any press";
    Click("SetColorButton");
    EXPECT_EQ(state->colorIndex, ColorIndex::Orange);
    picked = static_cast<int>(ColorIndex::Orange);
    DrawLineAt(0);
    ASSERT_EQ(state->figureColor, ColorIndex::Red);
    EXPECT_EQ(SetColourSwatch(), "sprites/swatch_red") << "the next figure's colour, not the last one set";
    Click("SetColorButton");
    EXPECT_EQ(state->colorIndex, ColorIndex::Red) << "and a press picks what it shows";
    EXPECT_EQ(SetColourSwatch(), "sprites/swatch_red");
}

TEST_F(FieldControlsTest, AcceptedPointsAreTickedInTheirColour) {
    Open(Level::Easy, 4);  // an orange line, then a red figure
    auto mark = [&](const char* name) -> std::string {
        Node* n = Active(name);
        return n ? n->GetComponent<Image>()->Sprite() : std::string("<hidden>");
    };
    const Line first = state->currentComposition[0].lines[0];
    Click("Button_1");  // orange
    TapGrid(first.pointA.x, first.pointA.y);
    EXPECT_EQ(mark("FirstCross"), "sprites/mark_check_orange");
    EXPECT_EQ(mark("SecondCross"), "<hidden>");
    TapGrid(first.pointB.x, first.pointB.y);
    EXPECT_EQ(mark("SecondCross"), "sprites/mark_check_orange");
    for (const std::string& sprite : {mark("FirstCross"), mark("SecondCross")})
        EXPECT_TRUE(std::filesystem::exists(Resources::Root() + "/" + sprite + ".svg")) << sprite;

    Send(InputEvent::Type::Down, Px(first.pointA.x, first.pointA.y));
    Send(InputEvent::Type::Move, Px(first.pointB.x, first.pointB.y));
    Send(InputEvent::Type::Up, Px(first.pointB.x, first.pointB.y));
    EXPECT_EQ(mark("FirstCross"), "<hidden>") << "cleared for the next line";
    const Line next = state->currentComposition[1].lines[0];
    Click("Button_0");  // red
    TapGrid(next.pointA.x, next.pointA.y);
    EXPECT_EQ(mark("FirstCross"), "sprites/mark_check_red");
}
