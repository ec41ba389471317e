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
