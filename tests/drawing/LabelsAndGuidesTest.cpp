#include "drawing/FieldScene.h"
#include "platform/TextLabel.h"
#include "platform/TablesReading.h"

namespace {
const Composition kOneLine{F(ColorIndex::Violet, {L(2, 3, 6, 3)})};

struct LabelsAndGuidesTest : FieldScene {
    TextLabel* TextOf(const NodeHandle& label) const { return label->GetComponentInChildren<TextLabel>(true); }
    std::vector<Vector3> Guide(const Handle<LineRenderer>& line) const { return line->Points(); }
};
}  // namespace

TEST_F(LabelsAndGuidesTest, GuideRunsFromTheYAxisToThePointAndDownToTheXAxis) {
    Open(Level::Medium, kOneLine);
    Click("Button_6");  // violet, the figure's colour
    EXPECT_TRUE(Guide(drawing->dottedLine).empty());
    EXPECT_EQ(drawing->dottedLine->GetNode()->Name(), "Current_point_dimentions");
    EXPECT_EQ(drawing->dottedLineSecond->GetNode()->Name(), "Preview_point_dimentions");

    TapGrid(4, 6);
    EXPECT_EQ(Guide(drawing->dottedLine), (std::vector<Vector3>{Pos(0, 6), Pos(4, 6), Pos(4, 0)}));
    EXPECT_EQ(drawing->dottedLine->material().mainTextureScale, (Vector2{50, 1}));
    EXPECT_TRUE(drawing->dottedLine->material().dotted);

    // Picking a colour before any point was accepted redraws nothing; after A it redraws the
    // guides at the drag's points.
    const std::vector<Vector3> unset(3, Vector3{});
    Click("Button_5");
    EXPECT_EQ(Guide(drawing->dottedLineSecond), unset);
    Click("Button_6");
    TapGrid(2, 3);
    Click("Button_1");
    EXPECT_EQ(Guide(drawing->dottedLineSecond), (std::vector<Vector3>{Pos(0, 3), Pos(2, 3), Pos(2, 0)}));
}

TEST_F(LabelsAndGuidesTest, CoordinateLabelsKeepToTheFieldAndNeverRepeatEachOther) {
    Open(Level::Medium, kOneLine);
    Node* label = drawing->currentPointText.Get();
    struct Case { Level level; Vector3 point; const char* text; Vector2 at; };
    const Case cases[] = {
        {Level::Hard, {-5, -5, 0}, "(−5; −5)", {-4, -2}},  // x raised to -4, y + 1 + 2
        {Level::Medium, {0, 10, 0}, "(0; 10)", {1, 11}},
        {Level::Easy, {5, 0, 0}, "(5; 0)", {5, 0.5f}},
        {Level::Medium, {10, 4, 0}, "(10; 4)", {10, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        drawing->SetCurrentPointTextPosition(label, c.point, c.level);
        EXPECT_EQ(TextOf(drawing->currentPointText)->Text(), c.text);
        EXPECT_EQ(label->Position(), field->PositionByLevel(c.level, c.at.x, c.at.y));
        EXPECT_TRUE(label->ActiveSelf());
    }

    // A accepted: its label shows; tapping A again in the next act leaves only one label.
    Restart(kOneLine);
    Click("Button_6");
    TapGrid(2, 3);
    EXPECT_TRUE(drawing->previewPointText->ActiveSelf());
    EXPECT_EQ(TextOf(drawing->previewPointText)->Text(), "(2; 3)");
    TapGrid(2, 3);
    EXPECT_FALSE(drawing->previewPointText->ActiveSelf());
    EXPECT_TRUE(drawing->currentPointText->ActiveSelf());
    EXPECT_EQ(TextOf(drawing->currentPointText)->Text(), "(2; 3)");
    EXPECT_EQ(TextOf(drawing->currentPointText)->GetColor(), (Color{0x84, 0x3F, 0xB8, 255}));  // violet text

    // While the drag rests on its start both labels hide; once it has left it, both show.
    TapGrid(6, 3);
    Down(6, 3);
    Move(6, 3);
    EXPECT_FALSE(drawing->currentPointText->ActiveSelf());
    EXPECT_FALSE(drawing->previewPointText->ActiveSelf());
    Move(4, 3);
    EXPECT_TRUE(drawing->currentPointText->ActiveSelf());
    Move(3, 3);  // the start's label comes back on the next drag event
    EXPECT_TRUE(drawing->currentPointText->ActiveSelf());
    EXPECT_TRUE(drawing->previewPointText->ActiveSelf());
    EXPECT_EQ(TextOf(drawing->previewPointText)->Text(), "(6; 3)");
    EXPECT_EQ(TextOf(drawing->currentPointText)->Text(), "(3; 3)");
}

TEST_F(LabelsAndGuidesTest, IndicatorLabelsPopAndFollowTheLanguage) {
    Open(Level::Hard, {F(ColorIndex::Green, {L(3, -4, -2, 0)})});
    EXPECT_EQ(drawing->currentPointA->Text(), "A(3; −4)");
    // One figure: it is its own previous and next figure.
    EXPECT_EQ(drawing->prevPointB->Text(), "B(−2; 0)");
    EXPECT_EQ(drawing->nextPointA->Text(), "A(3; −4)");
    EXPECT_EQ(drawing->labelPreview->Sprite(), "sprites/swatch_green");
    EXPECT_EQ(drawing->labelNext->Sprite(), "sprites/swatch_green");

    // The pop: up to 1.8 in 0.11 s, back to 1 in another 0.11 s.
    drawing->UpdatePointLabels();
    Frames(7);
    EXPECT_NEAR(drawing->currentPointA->GetNode()->LocalScale().x, 1.8f, 0.05f);
    Frames(8);
    EXPECT_NEAR(drawing->currentPointB->GetNode()->LocalScale().x, 1.0f, 0.01f);

    LocalizationManager::SetLanguage("ru");
    Frames(3);
    EXPECT_EQ(drawing->_inputCoordinateText->Text(), "Отметь A(3; −4) ; B(−2; 0)");
    EXPECT_EQ(drawing->_showWriteLine->Text(), "Проведи пальцем от A до B");
    LocalizationManager::SetLanguage("en");
    Frames(3);
}

TEST_F(LabelsAndGuidesTest, CaptionsLookedUpBeforeTheTablesAreReadyAreRedone) {
    localization_test::HeldTables tables;
    Open(Level::Easy, kOneLine);
    EXPECT_EQ(drawing->_inputCoordinateText->Text(), "Mark coordinates A(2; 3)");  // the key
    Click("Button_6");
    TapGrid(2, 3);
    tables.Release();
    Frames(2);
    EXPECT_EQ(drawing->_inputCoordinateText->Text(), "Mark B(6; 3)");
    EXPECT_EQ(drawing->_showWriteLine->Text(), "Slide your finger from A to B");
}
