/*
 * Checks how the engine draws a whole picture into a card node, how thick those lines come out,
 * and how the single-line calls treat a drag of no length. NewSize gives a scale and an offset for
 * the level held in the shared state, so the tests set the level before they ask. DrawCollection
 * then adds line children under the card whose points follow that same scale and offset.
 */
#include "drawing/FieldScene.h"
#include "platform/Canvas.h"

namespace {
struct CardPictureTest : FieldScene {};
}  // namespace

TEST_F(CardPictureTest, ThePictureTakesSeventyPercentOfTheCardAndKeepsItsProportions) {
    const Composition picture{F(ColorIndex::Red, {L(0, 0, 5, 5)}), F(ColorIndex::Cyan, {L(1, 4, 2, 0)})};
    Open(Level::Easy, picture);
    Node* card = world->SceneRoot()->AddChild("Card");
    card->SetSize({400, 300});
    card->SetLocalPosition({10, 20, 0});

    struct Case { Level level; float coef, offset; };
    // The 400 side decides: 70% of it is 280. Easy spans 5 grid units, so 280 / 5 = 56; Medium and
    // Hard span 10, so 28. An offset of -140 centres a grid that starts at 0, while Hard has 0 in
    // its middle already.
    for (const Case& c : {Case{Level::Easy, 56, -140}, Case{Level::Medium, 28, -140}, Case{Level::Hard, 28, 0}}) {
        SCOPED_TRACE(int(c.level));
        state->level = c.level;
        const auto [position, offset, coef] = drawing->NewSize(card);
        EXPECT_FLOAT_EQ(coef, c.coef);
        EXPECT_EQ(offset, (Vector3{c.offset, c.offset, 0}));
        EXPECT_EQ(position, (Vector3{10, 20, 0}));
    }

    state->level = Level::Easy;
    drawing->DrawCollection(card);
    ASSERT_EQ(card->ChildCount(), 2u);
    const auto* first = card->Child(0)->GetComponent<LineRenderer>();
    // In the card's own space, from its centre; on the card at its place.
    EXPECT_FALSE(first->useWorldSpace);
    // Grid 0 becomes 0 * 56 - 140 = -140, and grid 5 becomes 5 * 56 - 140 = 140.
    EXPECT_EQ(first->Points(), (std::vector<Vector3>{{-140, -140, 0}, {140, 140, 0}}));
    EXPECT_EQ(card->Child(0)->TransformPoint(first->Points()[0]), (Vector3{10 - 140, 20 - 140, 0}));
    EXPECT_EQ(card->Child(0)->TransformPoint(first->Points()[1]), (Vector3{10 - 140 + 280, 20 - 140 + 280, 0}));
    EXPECT_EQ(first->material().color, (Color{0x9A, 0x05, 0x04, 255}));
    EXPECT_FLOAT_EQ(first->widthMultiplier, 0.05f);
    EXPECT_EQ(card->Child(1)->GetComponent<LineRenderer>()->material().color, (Color{0x31, 0xB5, 0xB1, 255}));

    // Drawn again, the old lines go at the end of the frame.
    drawing->DrawCollection(card);
    Frames(1);
    EXPECT_EQ(card->ChildCount(), 2u);
}

TEST_F(CardPictureTest, OnAScreenCanvasTheCardLinesAreAsThickAsOnTheField) {
    Open(Level::Medium, {F(ColorIndex::Blue, {L(0, 0, 10, 10)})});
    Node* card = Active("Canvas")->AddChild("Card");
    card->SetSize({400, 400});
    drawing->DrawCollection(card);
    ASSERT_EQ(card->ChildCount(), 1u);
    const LineRenderer* line = card->Child(0)->GetComponent<LineRenderer>();
    // The multiplier is in the card's own units, so the canvas scale has to be multiplied in
    // before comparing pixels.
    EXPECT_NEAR(line->widthMultiplier * card->LossyScale().x, 0.05f * world->MainCamera().PixelsPerUnit(), 1e-3);
}

TEST_F(CardPictureTest, AZeroLengthDragHasNoTextureLength) {
    Open(Level::Medium, {F(ColorIndex::Red, {L(2, 3, 2, 5)})});
    drawing->PushNewLineRenderer(ColorIndex::Red);
    LineRenderer* line = drawing->lineRenderersWithDiscrete.back().LineRenderer.Get();
    // Grid coordinates, which DrawLine turns into field positions.
    const std::vector<Vector3> still{{2, 3, 0}, {2, 3, 0}};
    drawing->SetTextureParam(still, line, 10);
    drawing->DrawLine(still, line, Level::Medium);
    EXPECT_EQ(line->material().mainTextureScale, (Vector2{0, 1}));
    EXPECT_EQ(line->Points(), (std::vector<Vector3>{Pos(2, 3), Pos(2, 3)}));
    drawing->DrawLine({}, line, Level::Medium);  // nothing to draw: unchanged
    EXPECT_EQ(line->positionCount(), 2);
}
