// The caption block of the game field: the previous, current and next figure's cards (colour
// and the A / B points), the instruction caption and the line-drawing caption.
#include <string>

#include "drawing/CrossButtons.h"
#include "drawing/Drawing.h"
#include "drawing/Palette.h"
#include "layouts/FieldLayoutParts.h"
#include "layouts/UiBuilder.h"

namespace game_field {
namespace {

using ui::ToColor;

constexpr float kCardHeight = 150;
constexpr float kCurrentWidth = 320;
constexpr float kSideWidth = 204;
constexpr float kCardGap = 12;

// A rounded card with a coloured rim.
Node* Card(Node* parent, const std::string& name, float width, Vector2 pos, Color rim) {
    Node* card = ui::Rect(parent, name, {width, kCardHeight}, ui::kTop, pos);
    ui::Panel(card, "Rim", {width, kCardHeight}, rim, ui::kCenter, {}, 28);
    ui::Panel(card, "Face", {width - 8, kCardHeight - 8}, Color::White(), ui::kCenter, {}, 24);
    return card;
}

// A point chip: the element the highlight pulses, with the point's label inside (kept clear of
// the chip's right end by `markRoom`, where the cross mark goes).
TextLabel* Chip(Node* card, const std::string& name, Vector2 size, Vector2 pos, float font, Color face, Color text,
                float markRoom = 0) {
    Image* chip = ui::Panel(card, name, size, face, ui::kCenter, pos, size.y * 0.35f);
    TextLabel* label = ui::Text(chip->GetNode(), "Label", "", font, {size.x - 12 - markRoom, size.y - 4}, ui::kCenter,
                                {-markRoom / 2, 0}, text);
    label->bold = true;
    return label;
}

}  // namespace

void BuildFieldHud(Node* canvasNode, Drawing* drawing, const FieldScreenMetrics& m, float topBarHeight, float hudHeight) {
    Node* hud = ui::Rect(canvasNode, "FieldHud", {768, hudHeight}, ui::kTop, {0, -(topBarHeight + hudHeight * m.hudScale / 2)});
    hud->SetLocalScale({m.hudScale, m.hudScale, 1});

    // Cards: previous | current | next. The current one is bigger, rimmed in the accent colour.
    const float cardY = -(4 + kCardHeight / 2);
    const float sideX = kCurrentWidth / 2 + kCardGap + kSideWidth / 2;
    const Color sideRim = ToColor(kGridLineColor), sideFace{244, 247, 251, 255}, sideText{92, 101, 116, 255};
    const Color chipFace{232, 242, 255, 255}, dark = ToColor(kTextDarkColor);

    Node* prev = Card(hud, "PreviousFigure", kSideWidth, {-sideX, cardY}, sideRim);
    Node* current = Card(hud, "CurrentFigure", kCurrentWidth, {0, cardY}, ToColor(kAccentColor));
    Node* next = Card(hud, "NextFigure", kSideWidth, {sideX, cardY}, sideRim);

    drawing->labelPreview = ui::Sprite(prev, "Colour", "", {40, 40}, ui::kCenter, {0, 48});
    drawing->prevPointA = Chip(prev, "PointA", {kSideWidth - 16, 42}, {0, 4}, 30, sideFace, sideText);
    drawing->prevPointB = Chip(prev, "PointB", {kSideWidth - 16, 42}, {0, -44}, 30, sideFace, sideText);
    drawing->labelNext = ui::Sprite(next, "Colour", "", {40, 40}, ui::kCenter, {0, 48});
    drawing->nextPointA = Chip(next, "PointA", {kSideWidth - 16, 42}, {0, 4}, 30, sideFace, sideText);
    drawing->nextPointB = Chip(next, "PointB", {kSideWidth - 16, 42}, {0, -44}, 30, sideFace, sideText);

    drawing->labelCurrent = ui::Sprite(current, "Colour", "", {72, 72}, ui::kLeft, {14 + 36, 0});
    const Vector2 chipSize{kCurrentWidth - 112, 58};
    const float chipX = kCurrentWidth / 2 - 8 - chipSize.x / 2;
    drawing->currentPointA = Chip(current, "PointA", chipSize, {chipX, 33}, 40, chipFace, dark, 36);
    drawing->currentPointB = Chip(current, "PointB", chipSize, {chipX, -33}, 40, chipFace, dark, 36);

    // A point ticked off once it is accepted, like a done item on a dictation sheet.
    auto* crosses = hud->AddComponent<CrossButtons>();
    for (int i = 0; i < 2; ++i) {
        Node* chip = (i == 0 ? drawing->currentPointA : drawing->currentPointB)->GetNode()->Parent();
        Node* cross = ui::Sprite(chip, i == 0 ? "FirstCross" : "SecondCross", CrossButtons::MarkSprite(ColorIndex::Red), {36, 36}, ui::kRight, {-24, 0})->GetNode();
        cross->SetActive(false);
        (i == 0 ? crosses->_firstCross : crosses->_secondCross) = cross;
    }
    drawing->_crossButtons = crosses;

    // Shown once the first line of the picture is counted.
    Node* check = ui::Sprite(current, "CheckIcon", "sprites/check", {52, 52}, ui::kTopRight, {-6, -6})->GetNode();
    check->SetActive(false);
    drawing->checkIcon = check;

    // Instruction caption and, in its place while the hand shows the drag, the drawing caption.
    // Both stay clear of the speaker button at the right end and centred on the screen.
    const Vector2 captionSize{748 - 2 * kSpeakerRoom, hudHeight - kCardHeight - 16};
    const Vector2 captionPos{0, -(kCardHeight + 10 + captionSize.y / 2)};
    TextLabel* caption = ui::Text(hud, "InputCoordinateText", "", 40, captionSize, ui::kTop, captionPos, dark);
    caption->bold = true;
    caption->wrap = true;
    drawing->_inputCoordinateText = caption;
    TextLabel* drawCaption = ui::Text(hud, "DrawCoordinateLineText", "", 40, captionSize, ui::kTop, captionPos, ToColor(kAccentDarkColor));
    drawCaption->bold = true;
    drawCaption->wrap = true;
    drawing->_showWriteLine = drawCaption;
}

}  // namespace game_field
