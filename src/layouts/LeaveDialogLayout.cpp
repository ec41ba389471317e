// The level-leave dialog: a dimmed screen and a card asking whether to leave the level (the
// lines would be lost), with a red "yes" and a friendly blue "no".
#include "drawing/Palette.h"
#include "layouts/GameSceneParts.h"
#include "layouts/UiBuilder.h"

namespace game_scene {
namespace {
using ui::ToColor;
constexpr Vector2 kCard{660, 640};
constexpr Vector2 kButton{270, 112};
}  // namespace

// Creates the nodes and returns pointers to them; the four texts start empty for the caller to
// fill. Only the dimming layer is hidden here, while menuPanel is returned still active.
LeaveDialog BuildLeaveDialog(Node* canvasNode) {
    LeaveDialog out;
    Image* dim = ui::Panel(canvasNode, "LeaveDimmed", canvasNode->Size(), ToColor(kDimColor, 150));
    dim->raycastTarget = true;
    out.dimmed = dim->GetNode();
    out.dimmed->SetActive(false);

    Node* panel = ui::Rect(canvasNode, "LeavePanel", kCard);
    // The panel has no image of its own, so it is told to stop the pointer; taps beside the
    // buttons then end at the card.
    panel->SetBlocksPointer(true);
    out.menuPanel = panel;
    Node* question = ui::Rect(panel, "LevelLeaveMenu", kCard);
    out.question = question;
    // Drawn back to front: the shadow 12 units lower, the rim at full size, then a face 8 units
    // smaller, which leaves a 4-unit border.
    ui::Panel(question, "Shadow", kCard, ToColor(kDimColor, 40), ui::kCenter, {0, -12}, 44);
    ui::Panel(question, "Rim", kCard, {214, 228, 245, 255}, ui::kCenter, {}, 44);
    ui::Panel(question, "Face", {kCard.x - 8, kCard.y - 8}, Color::White(), ui::kCenter, {}, 40);

    const Color dark = ToColor(kTextDarkColor);
    // From the card's top the icon covers 36 to 146, the title 158 to 228 and the description 234
    // to 404. The buttons start at 488, so 84 units stay free.
    ui::Sprite(question, "Icon", "sprites/icon_exit", {110, 110}, ui::kTop, {0, -36 - 55});
    out.title = ui::Text(question, "Title", "", 54, {kCard.x - 70, 70}, ui::kTop, {0, -158 - 35}, dark);
    out.title->bold = true;
    out.description = ui::Text(question, "Description", "", 38, {kCard.x - 90, 170}, ui::kTop, {0, -234 - 85}, dark);
    out.description->wrap = true;
    out.description->shrinkToFit = false;

    // Half a button plus 14 gives 149, so the two stand 28 apart and 46 from the card's sides.
    const float x = kButton.x / 2 + 14;
    out.yes = ui::MakeButton(question, "LeaveYesButton", kButton, ui::kBottom, {-x, 40 + kButton.y / 2}, "", nullptr, "",
                             46, {255, 236, 234, 255});
    out.ok = ui::Text(out.yes->GetNode(), "Caption", "", 46, {kButton.x - 20, kButton.y - 16}, ui::kCenter, {},
                      ToColor(kDrawingPalette[0]));
    out.ok->bold = true;
    out.no = ui::MakeButton(question, "LeaveNoButton", kButton, ui::kBottom, {x, 40 + kButton.y / 2}, "", nullptr, "", 46,
                            ToColor(kAccentColor));
    out.cancel = ui::Text(out.no->GetNode(), "Caption", "", 46, {kButton.x - 20, kButton.y - 16}, ui::kCenter, {},
                          Color::White());
    out.cancel->bold = true;
    return out;
}

}  // namespace game_scene
