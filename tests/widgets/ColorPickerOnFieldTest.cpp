/*
 * Follows a colour choice through the real field: a swatch press or the set-colour button changes
 * the shared state, the panel redraws its swatches, and the drawing engine then accepts a point in
 * that colour.
 */
#include <gtest/gtest.h>

#include "drawing/FieldScene.h"
#include "platform/Image.h"

namespace {
struct ColorPickerOnFieldTest : FieldScene {
    // Counts swatches without the outline sprite. The out value is the last one found and stays
    // untouched when there is none, so check the count first.
    int FilledButtons(ColorIndex* which) {
        int filled = 0;
        for (int c = 0; c < kColorCount; ++c) {
            auto* img = Active("Button_" + std::to_string(c))->GetComponent<Image>();
            if (img->Sprite().find("_outline") == std::string::npos) {
                ++filled;
                *which = static_cast<ColorIndex>(c);
            }
        }
        return filled;
    }
};
}  // namespace

TEST_F(ColorPickerOnFieldTest, TheEngineDrawsInThePickedColourAndTheSetColourButtonPicksTheFigures) {
    // The figure is green and the pick is blue, so the set-colour button has something to change.
    Open(Level::Medium, Composition{F(ColorIndex::Green, {L(2, 3, 6, 3)})});
    PickColour(ColorIndex::Blue);
    EXPECT_EQ(state->colorIndex, ColorIndex::Blue);
    ColorIndex filled{};
    EXPECT_EQ(FilledButtons(&filled), 1);
    EXPECT_EQ(filled, ColorIndex::Blue);

    Click("SetColorButton");
    EXPECT_EQ(state->colorIndex, ColorIndex::Green);
    EXPECT_EQ(FilledButtons(&filled), 1);
    EXPECT_EQ(filled, ColorIndex::Green);
    EXPECT_EQ(Active("SetColorButton")->FindChild("Swatch")->GetComponent<Image>()->Sprite(), "sprites/swatch_green");

    TapGrid(2, 3);
    EXPECT_EQ(StateNow(), DrawingSystemState::SecondPointDetect);
    EXPECT_TRUE(state->IsPointerAllow());  // the right colour: no popup
}
