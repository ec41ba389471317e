// The game scene's top bar: back button on the left, the difficulty caption with the progress
// bar under it in the middle, the point-list toggle and the settings button on the right.
#include "drawing/Palette.h"
#include "layouts/GameSceneParts.h"
#include "layouts/UiBuilder.h"

namespace game_scene {
namespace {
using ui::ToColor;

constexpr float kButton = kTopButtonSize;
constexpr float kMargin = kTopButtonMargin;

Button* IconButton(Node* parent, const std::string& name, Vector2 anchor, Vector2 pos, const std::string& icon,
                   Color face) {
    Button* b = ui::MakeButton(parent, name, {kButton, kButton}, anchor, pos, "sprites/button_round", nullptr, "", 40, face);
    ui::Sprite(b->GetNode(), "Icon", icon, {kButton * 0.56f, kButton * 0.56f});
    return b;
}
}  // namespace

TopBar BuildTopBar(Node* bar, Node* buttons) {
    TopBar out;
    const float h = bar->Height();
    // A soft band that frames the caption on tall phones, where there is room for it.
    Image* band = ui::Panel(bar, "HeaderBand", {768, h}, {236, 244, 253, 235});
    out.headerBand = band->GetNode();

    // The middle stays clear of two buttons on either side, so it is centred on the screen.
    const float middle = 768 - 2 * (2 * kButton + 3 * kMargin);
    TextLabel* caption = ui::Text(bar, "DifficultyCaption", "", 44, {middle, 56}, ui::kTop, {0, -8 - 28},
                                  ToColor(kTextDarkColor));
    caption->bold = true;
    out.caption = caption;

    // The bar: a pale track and the fill that grows from its left end.
    const Vector2 kTrack{middle - 24, 26};
    Image* track = ui::Panel(bar, "ProgressBar", kTrack, ToColor(kGridLineColor), ui::kTop, {0, -h + 14 + kTrack.y / 2},
                             kTrack.y / 2);
    out.progressBar = track->GetNode();
    Image* fill = ui::Panel(track->GetNode(), "ProgressFill", {0, kTrack.y - 6}, ToColor(kAccentColor), ui::kLeft, {3, 0},
                            (kTrack.y - 6) / 2);
    fill->GetNode()->SetPivot({0, 0.5f});
    out.progressFill = fill->GetNode();

    // The buttons line up with the bar's strip, measured from the top of the canvas.
    const float y = -h / 2;
    out.backButton =
        IconButton(buttons, "BackButton", ui::kTopLeft, {kMargin + kButton / 2, y}, "sprites/icon_back", Color::White())->GetNode();
    const float listX = -(2 * kMargin + kButton + kButton / 2);
    out.pointListButton =
        IconButton(buttons, "PointListButton", ui::kTopRight, {listX, y}, "sprites/icon_list", Color::White())->GetNode();
    out.pointListButtonMirrored = IconButton(buttons, "PointListButtonMirrored", ui::kTopRight, {listX, y},
                                             "sprites/icon_close", ToColor(kAccentColor))->GetNode();
    out.pointListButtonMirrored->SetActive(false);
    return out;
}

}  // namespace game_scene
