// The congratulation panel: a card over the whole screen with a trophy and twinkling stars, the
// praise, the finished picture big on a piece of squared paper, the level line, a line saying
// the picture went into the collection, and three big buttons: again, levels, next.
#include <algorithm>

#include "drawing/Palette.h"
#include "layouts/GameSceneParts.h"
#include "layouts/UiBuilder.h"
#include "scene/CongratulationAnimation.h"
#include "widgets/LocalizedLabel.h"

namespace game_scene {
namespace {
Color ToColor(PaletteColor c, unsigned char a = 255) { return Color{c.r, c.g, c.b, a}; }

constexpr Vector2 kCard{712, 1180};
constexpr float kPicture = 600;
constexpr Vector2 kButton{206, 150};

TextLabel* Localized(TextLabel* label, const char* key) {
    auto* l = label->GetNode()->AddComponent<LocalizedLabel>();
    l->table = "Field scene";
    l->key = key;
    return label;
}

// Squared paper under the picture: 10 x 10 pale cells with a darker rim.
void Paper(Node* parent, Vector2 pos) {
    Image* rim = ui::Panel(parent, "PictureRim", {kPicture + 8, kPicture + 8}, ToColor(kGridLineColor), ui::kTop, pos, 26);
    Image* sheet = ui::Panel(rim->GetNode(), "PictureSheet", {kPicture, kPicture}, ToColor(kPaperColor), ui::kCenter, {}, 22);
    const float cell = kPicture / 10;
    for (int i = 1; i < 10; ++i) {
        const float o = -kPicture / 2 + cell * i;
        ui::Panel(sheet->GetNode(), "V" + std::to_string(i), {2, kPicture - 4}, ToColor(kGridLineColor), ui::kCenter, {o, 0});
        ui::Panel(sheet->GetNode(), "H" + std::to_string(i), {kPicture - 4, 2}, ToColor(kGridLineColor), ui::kCenter, {0, o});
    }
}

Button* PanelButton(Node* parent, const std::string& name, float x, const std::string& icon, Color face, Color text,
                    TextLabel** caption) {
    Button* b = ui::MakeButton(parent, name, kButton, ui::kBottom, {x, 40 + kButton.y / 2}, "", nullptr, "", 40, face);
    Node* n = b->GetNode();
    ui::Sprite(n, "Icon", icon, {64, 64}, ui::kTop, {0, -16 - 32});
    TextLabel* t = ui::Text(n, "Caption", "", 40, {kButton.x - 16, 56}, ui::kBottom, {0, 14 + 28}, text);
    t->bold = true;
    *caption = t;
    return b;
}
}  // namespace

CongratulationPanel BuildCongratulationPanel(Node* canvasNode) {
    CongratulationPanel out;
    const Vector2 canvas = canvasNode->Size();
    // Over the whole screen, so nothing under it takes a tap while it is up.
    Node* root = ui::Rect(canvasNode, "Congratulation", canvas);
    root->SetBlocksPointer(true);
    out.root = root;

    // Designed for the reference height; shorter canvases (tablets) get a smaller card.
    const float scale = std::min(1.0f, (canvas.y - 70) / kCard.y);
    Image* cardImage = ui::Sprite(root, "CongratulationCard", "sprites/popup_frame", kCard, ui::kCenter, {0, -10});
    cardImage->preserveAspect = false;
    Node* card = cardImage->GetNode();
    card->SetLocalScale({scale, scale, 1});

    Image* confetti = ui::Sprite(card, "Confetti", "sprites/confetti", {kCard.x - 40, 300}, ui::kTop, {0, -20 - 150});
    confetti->SetColor({255, 255, 255, 230});
    Node* trophy = ui::Sprite(card, "Trophy", "sprites/trophy", {150, 150}, ui::kTop, {0, -30 - 75})->GetNode();
    Node* starLeft = ui::Sprite(card, "StarLeft", "sprites/star", {84, 84}, ui::kTop, {-170, -60 - 42})->GetNode();
    Node* starRight = ui::Sprite(card, "StarRight", "sprites/star", {84, 84}, ui::kTop, {170, -60 - 42})->GetNode();

    TextLabel* title = ui::Text(card, "Title", "", 84, {kCard.x - 60, 100}, ui::kTop, {0, -190 - 50}, ToColor(kAccentDarkColor));
    title->bold = true;
    out.title = title;

    Paper(card, {0, -296 - (kPicture + 8) / 2});
    // The picture's lines go on their own node: drawing the picture first clears it.
    out.card = ui::Rect(card, "Card", {kPicture, kPicture}, ui::kTop, {0, -296 - (kPicture + 8) / 2});

    TextLabel* level = ui::Text(card, "LevelText", "", 46, {kCard.x - 80, 60}, ui::kTop, {0, -914 - 30}, ToColor(kTextDarkColor));
    level->bold = true;
    out.level = level;
    TextLabel* added = ui::Text(card, "AddedToCollection", "", 34, {kCard.x - 90, 48}, ui::kTop, {0, -974 - 24},
                                {92, 101, 116, 255});
    Localized(added, "addedToCollection");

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
