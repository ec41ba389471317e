// The point-list panel: a card over the field with its title and a clipped frame in which the
// list of lines scrolls. One item shows a line's two ends around a swatch of its colour; a
// marker laid over the swatch says drawn (a check) or still to come (a pale veil with dots).
#include "drawing/Palette.h"
#include "layouts/GameSceneParts.h"
#include "layouts/UiBuilder.h"
#include "widgets/LocalizedLabel.h"

namespace game_scene {
namespace {
using ui::ToColor;

constexpr float kPanelWidth = 660;
constexpr Vector2 kItem{600, 80};
constexpr float kSwatch = 64;
}  // namespace

PointListPanel BuildPointListPanel(Node* canvasNode, float topUnits, float bottomUnits) {
    PointListPanel out;
    const float canvasHeight = canvasNode->Height();
    const float height = canvasHeight - topUnits - bottomUnits - 24;
    // A white card with a pale blue rim, like the game's other panels.
    Image* rim = ui::Panel(canvasNode, "PointListPanel", {kPanelWidth, height}, {214, 228, 245, 255}, ui::kTop, {}, 44);
    rim->raycastTarget = true;
    Node* panel = rim->GetNode();
    out.panel = panel;
    ui::Panel(panel, "Face", {kPanelWidth - 8, height - 8}, Color::White(), ui::kCenter, {}, 40);

    TextLabel* title = ui::Text(panel, "Title", "", 48, {kPanelWidth - 80, 64}, ui::kTop, {0, -30 - 32},
                                ToColor(kTextDarkColor));
    title->bold = true;
    auto* localized = title->GetNode()->AddComponent<LocalizedLabel>();
    localized->table = "Field scene";
    localized->key = "pointList";

    Node* frame = ui::Rect(panel, "PointListFrame", {kItem.x + 20, 0}, ui::kTop, {});
    frame->SetClipsChildren(true);
    out.frame = frame;
    out.list = ui::Rect(frame, "PointList", {kItem.x + 20, 0});

    // The item template, by child position: first end, swatch (drawn, pending), second end.
    // The row's rounded background is the item's own image, under its children.
    Node* item = ui::Panel(panel, "PointListItem", kItem, {244, 248, 253, 255}, ui::kCenter, {}, 22)->GetNode();
    const Color dark = ToColor(kTextDarkColor);
    Node* first = ui::Rect(item, "First", {240, kItem.y}, ui::kLeft, {12 + 120, 0});
    ui::Text(first, "Label", "", 40, {240, kItem.y - 8}, ui::kCenter, {}, dark, TextAlign::Right)->bold = true;
    Node* swatch = ui::Sprite(item, "Swatch", "sprites/point_red", {kSwatch, kSwatch})->GetNode();
    Node* drawn = ui::Sprite(swatch, "Drawn", "sprites/list_drawn", {kSwatch, kSwatch})->GetNode();
    drawn->SetActive(false);
    ui::Sprite(swatch, "Pending", "sprites/list_pending", {kSwatch, kSwatch});
    Node* second = ui::Rect(item, "Second", {240, kItem.y}, ui::kRight, {-(12 + 120), 0});
    ui::Text(second, "Label", "", 40, {240, kItem.y - 8}, ui::kCenter, {}, dark, TextAlign::Left)->bold = true;
    item->SetActive(false);
    out.itemTemplate = item;

    FitPointListPanel(panel, canvasHeight, topUnits, bottomUnits);
    panel->SetActive(false);
    return out;
}

void FitPointListPanel(Node* panel, float canvasHeight, float topUnits, float bottomUnits) {
    if (!panel) return;
    const float height = canvasHeight - topUnits - bottomUnits - 24;
    panel->SetSize({kPanelWidth, height});
    panel->SetLocalPosition({0, -(topUnits + 12 + height / 2), 0});
    if (Node* face = panel->FindChild("Face")) face->SetSize({kPanelWidth - 8, height - 8});
    if (Node* frame = panel->FindChild("PointListFrame")) {
        const float frameHeight = height - 30 - 64 - 14 - 36;
        frame->SetSize({kItem.x + 20, frameHeight});
        frame->SetLocalPosition({0, -(30 + 64 + 14 + frameHeight / 2), 0});
    }
}

}  // namespace game_scene
