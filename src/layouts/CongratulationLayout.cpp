// The congratulation panel: a card over the whole screen with a trophy and twinkling stars, the
// praise, the finished picture big on a piece of squared paper, the level line, a line saying
// the picture went into the collection, and three big buttons: again, levels, next.
#include <algorithm>
#include <cmath>

#include "drawing/Palette.h"
#include "layouts/GameSceneParts.h"
#include "layouts/UiBuilder.h"
#include "model/Difficulties.h"
#include "model/StateManager.h"
#include "scene/CongratulationAnimation.h"
#include "widgets/LocalizedLabel.h"

namespace game_scene {
namespace {
using ui::ToColor;

constexpr Vector2 kCard{712, 1180};
constexpr float kPicture = 560;
constexpr Vector2 kButton{206, 150};

TextLabel* Localized(TextLabel* label, const char* key) {
    auto* l = label->GetNode()->AddComponent<LocalizedLabel>();
    l->table = "Field scene";
    l->key = key;
    return label;
}

// Squared paper under the picture, ruled so the picture's points sit on its crossings: the
// picture takes 70 % of the card's width, 5 units across for Easy and 10 for the others, with
// the Easy and Medium origin at its lower-left and the Hard origin in the middle.
void Paper(Node* parent, Vector2 pos, Level level) {
    Image* rim = ui::Panel(parent, "PictureRim", {kPicture + 8, kPicture + 8}, ToColor(kGridLineColor), ui::kTop, pos, 26);
    Image* sheet = ui::Panel(rim->GetNode(), "PictureSheet", {kPicture, kPicture}, ToColor(kPaperColor), ui::kCenter, {}, 22);
    const DifficultyRow& paper = DifficultyOf(level);
    const float cell = kPicture * 0.7f / static_cast<float>(paper.Span());
    // An odd span puts the picture's centre between two rulings (Easy spans 2.5 cells either side).
    const float phase = (paper.lowest + paper.highest) % 2 != 0 ? cell / 2 : 0;
    const float half = kPicture / 2 - 3;
    const Color ruling = ToColor(kGridLineColor);
    int n = 0;
    for (float o = phase - std::floor((half + phase) / cell) * cell; o < half; o += cell, ++n) {
        if (o <= -half) continue;
        const std::string number = std::to_string(n);
        ui::Panel(sheet->GetNode(), std::string("V") += number, {2, kPicture - 6}, ruling, ui::kCenter, {o, 0});
        ui::Panel(sheet->GetNode(), std::string("H") += number, {kPicture - 6, 2}, ruling, ui::kCenter, {0, o});
    }
}

Button* PanelButton(Node* parent, const std::string& name, float x, const std::string& icon, Color face, Color text,
                    TextLabel** caption) {
    Button* b = ui::MakeButton(parent, name, kButton, ui::kBottom, {x, 34 + kButton.y / 2}, "", nullptr, "", 40, face);
    Node* n = b->GetNode();
    ui::Sprite(n, "Icon", icon, {64, 64}, ui::kTop, {0, -16 - 32});
    TextLabel* t = ui::Text(n, "Caption", "", 40, {kButton.x - 16, 56}, ui::kBottom, {0, 14 + 28}, text);
    t->bold = true;
    *caption = t;
    return b;
}
}  // namespace

float CongratulationCardScale(float canvasHeight) { return std::min(1.0f, (canvasHeight - 70) / kCard.y); }

CongratulationPanel BuildCongratulationPanel(Node* canvasNode) {
    CongratulationPanel out;
    const Vector2 canvas = canvasNode->Size();
    // Over the whole screen, so nothing under it takes a tap while it is up; a light shade over
    // the top bar too, which the scene's own dimming leaves bright for the point-list toggle.
    Image* shade = ui::Panel(canvasNode, "Congratulation", canvas, ToColor(kDimColor, 70));
    shade->raycastTarget = true;
    Node* root = shade->GetNode();
    out.root = root;

    // Designed for the reference height; shorter canvases (tablets) get a smaller card.
    const float scale = CongratulationCardScale(canvas.y);
    // A white card with a soft shadow and a pale blue rim, like the other panels of the game.
    Node* card = ui::Rect(root, "CongratulationCard", kCard, ui::kCenter, {0, -10});
    card->SetLocalScale({scale, scale, 1});
    ui::Panel(card, "Shadow", kCard, ToColor(kDimColor, 40), ui::kCenter, {0, -12}, 48);
    ui::Panel(card, "Rim", kCard, {214, 228, 245, 255}, ui::kCenter, {}, 48);
    ui::Panel(card, "Face", {kCard.x - 8, kCard.y - 8}, Color::White(), ui::kCenter, {}, 44);

    // From the top: trophy with confetti and stars, praise, picture, level line, collection line.
    Image* confetti = ui::Sprite(card, "Confetti", "sprites/confetti", {520, 176}, ui::kTop, {0, -14 - 88});
    confetti->SetColor({255, 255, 255, 200});
    Node* trophy = ui::Sprite(card, "Trophy", "sprites/trophy", {150, 150}, ui::kTop, {0, -24 - 75})->GetNode();
    Node* starLeft = ui::Sprite(card, "StarLeft", "sprites/star", {84, 84}, ui::kTop, {-190, -62 - 42})->GetNode();
    Node* starRight = ui::Sprite(card, "StarRight", "sprites/star", {84, 84}, ui::kTop, {190, -62 - 42})->GetNode();

    TextLabel* title = ui::Text(card, "Title", "", 84, {kCard.x - 60, 100}, ui::kTop, {0, -178 - 50}, ToColor(kAccentDarkColor));
    title->bold = true;
    out.title = title;

    const Vector2 picturePos{0, -290 - (kPicture + 8) / 2};
    Paper(card, picturePos, StateManager::GetInstance()->level);
    // The picture's lines go on their own node: drawing the picture first clears it.
    out.card = ui::Rect(card, "Card", {kPicture, kPicture}, ui::kTop, picturePos);
    // The picture's name, written on the paper under the drawing like a child's caption.
    TextLabel* name = ui::Text(card, "PictureName", "", 44, {kPicture - 40, 56}, ui::kTop,
                               {0, picturePos.y - (kPicture + 8) / 2 + 4 + 36}, ToColor(kAccentDarkColor));
    name->bold = true;
    out.pictureName = name;

    TextLabel* level = ui::Text(card, "LevelText", "", 46, {kCard.x - 80, 58}, ui::kTop, {0, -868 - 29}, ToColor(kTextDarkColor));
    level->bold = true;
    out.level = level;
    TextLabel* added = ui::Text(card, "AddedToCollection", "", 32, {kCard.x - 80, 46}, ui::kTop, {0, -930 - 23},
                                {92, 101, 116, 255});
    Localized(added, "addedToCollection");
    out.kept = added;

    const Color pale{232, 242, 255, 255}, dark = ToColor(kAccentDarkColor);
    TextLabel* againCaption = nullptr;
    TextLabel* homeCaption = nullptr;
    TextLabel* nextCaption = nullptr;
    const float gap = kButton.x + 20;
    out.again = PanelButton(card, "AgainButton", -gap, "sprites/icon_again", pale, dark, &againCaption);
    out.home = PanelButton(card, "HomeButton", 0, "sprites/icon_home", pale, dark, &homeCaption);
    // The way on stands out: a green face like the arrow on it.
    out.nextButton = PanelButton(card, "NextButton", gap, "sprites/icon_next", {222, 245, 231, 255},
                                 ToColor(kDrawingPalette[3]), &nextCaption);
    Localized(againCaption, "again");
    Localized(homeCaption, "toLevels");
    out.next = nextCaption;

    auto* animation = root->AddComponent<CongratulationAnimation>();
    animation->card = card;
    animation->trophy = trophy;
    animation->starLeft = starLeft;
    animation->starRight = starRight;

    root->SetActive(false);
    return out;
}

}  // namespace game_scene
