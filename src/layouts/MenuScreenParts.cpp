/*
 * Builds the shared pieces of the menu screens, in canvas units. The building helpers add nodes
 * under a parent given by the caller and hand back what still has to be wired or styled. A screen
 * therefore grows in the order of the calls: canvas, paper, then controls on top. BuildBackScreen
 * chains several of these helpers into a complete frame, while BuildScrollingGrid leaves cells and
 * contents to its caller. No state is kept here between calls; it lives in the components put on
 * the nodes.
 */
#include "layouts/MenuScreenParts.h"

#include "audio/SoundPlayer.h"
#include "layouts/SceneTable.h"
#include "localization/LocalizationManager.h"
#include "menus/BackKey.h"
#include "menus/BackWard.h"
#include "menus/GridLayout.h"
#include "menus/MenuSettings.h"
#include "menus/ScrollArea.h"
#include "menus/StretchToParentBottom.h"
#include "model/ApplicationPause.h"
#include "platform/Canvas.h"
#include "platform/World.h"
#include "widgets/LocalizedLabel.h"

namespace menu_parts {

// The width is pinned to the reference and the height follows the screen's ratio: 1080 x 1920
// against a 768 wide reference gives 1920 * 768 / 1080, about 1365. A width of zero or less
// returns the reference height, which avoids dividing by zero.
float CanvasHeight(const World& world) {
    const Vector2 s = world.ScreenSize();
    return s.x > 0 ? s.y * Canvas::kReference.x / s.x : Canvas::kReference.y;
}

Node* MakeScreenCanvas(Node* root, const std::string& name, int sortingOrder) {
    Node* n = root->AddChild(name);
    n->SetSize(Canvas::kReference);
    auto* c = n->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return n;
}

void BuildPaper(Node* canvas) {
    constexpr float kCell = 48, kHalfW = 420, kHalfH = 1400, kRule = 2;
    // The offsets 12 and 8 below are what make the rulings symmetric on this 840 x 2800 sheet: x
    // runs from -408 through -24 and 24 to 408, y from -1392 through 0 to 1392. A change of cell
    // or sheet size needs new offsets.
    Node* paper = ui::Panel(canvas, "Paper", {2 * kHalfW, 2 * kHalfH}, ToColor(kPaperColor))->GetNode();
    const Color rule = ToColor(kGridLineColor);
    // Rulings symmetric about the centre, so every screen shape shows whole squares in the middle.
    for (float x = -kHalfW + 12; x <= kHalfW; x += kCell)
        ui::Panel(paper, "V", {kRule, 2 * kHalfH}, rule, ui::kCenter, {x, 0});
    for (float y = -kHalfH + 8; y <= kHalfH; y += kCell)
        ui::Panel(paper, "H", {2 * kHalfW, kRule}, rule, ui::kCenter, {0, y});
}

Button* IconButton(Node* parent, const std::string& name, const std::string& icon, Vector2 anchor, Vector2 pos,
                   std::function<void()> onClick, float size) {
    Button* b = ui::MakeButton(parent, name, {size, size}, anchor, pos, "sprites/button_round", std::move(onClick));
    ui::Sprite(b->GetNode(), "Icon", icon, {size * 0.6f, size * 0.6f});
    return b;
}

Button* WideButton(Node* parent, const std::string& name, Vector2 size, Vector2 anchor, Vector2 pos, Color fill,
                   const std::string& icon, std::function<void()> onClick, float fontSize, Color textColor,
                   bool iconDisc) {
    // A darker copy just below gives the button some depth on the paper.
    Color shade{static_cast<unsigned char>(fill.r * 0.75f), static_cast<unsigned char>(fill.g * 0.75f),
                static_cast<unsigned char>(fill.b * 0.75f), 255};
    // Added before the button so that it lies behind it. It is a sibling, not a child, so moving
    // or hiding the button's node alone leaves the shade where it was.
    ui::Panel(parent, name + "Shade", size, shade, anchor, {pos.x, pos.y - 8}, size.y * 0.3f);
    Button* b = ui::MakeButton(parent, name, size, anchor, pos, "", std::move(onClick), "", fontSize, fill);
    b->GetNode()->GetComponent<Image>()->cornerRadius = size.y * 0.3f;
    float textLeft = 24;
    if (!icon.empty()) {
        const float iconSize = size.y * 0.72f;
        // The margin of 0.14 and half the icon's 0.72 add up to half the height, so the icon has
        // equal space on its left, top and bottom. At a height of 112 the icon is 80.64 wide and
        // centred at x = 56.
        const Vector2 at{size.y * 0.14f + iconSize / 2, 0};
        if (iconDisc) {
            ui::Panel(b->GetNode(), "IconDisc", {iconSize, iconSize}, Color::White(), ui::kLeft, at, iconSize / 2);
            ui::Sprite(b->GetNode(), "Icon", icon, {iconSize * 0.72f, iconSize * 0.72f}, ui::kLeft, at);
        } else {
            ui::Sprite(b->GetNode(), "Icon", icon, {iconSize, iconSize}, ui::kLeft, at);
        }
        textLeft = size.y * 0.14f + iconSize + 16;
    }
    // What remains after the icon and a right margin of 24. A 520 x 112 button with an icon has
    // textLeft 112.32, so the caption is 383.68 wide; without an icon it starts at 24.
    const float textWidth = size.x - textLeft - 24;
    ui::Text(b->GetNode(), "Caption", "", fontSize, {textWidth, size.y * 0.9f}, ui::kLeft,
             {textLeft + textWidth / 2, 0}, textColor)
        ->bold = true;
    return b;
}

TextLabel* WideCaption(Button* button) { return ui::CaptionOf(button->GetNode()); }

// The label starts empty and its text is left to the LocalizedLabel on the same node. The label is
// returned so that callers can still set wrapping, weight or alignment.
TextLabel* TableText(Node* parent, const std::string& name, const std::string& table, const std::string& key,
                     float fontSize, Vector2 size, Vector2 anchor, Vector2 pos, Color color) {
    TextLabel* label = ui::Text(parent, name, "", fontSize, size, anchor, pos, color);
    auto* loc = label->GetNode()->AddComponent<LocalizedLabel>();
    loc->table = table;
    loc->key = key;
    return label;
}

SoundPlayer* AddSoundPlayer(Node* root) {
    Node* node = root->AddChild("SoundPlayer");
    auto* player = node->AddComponent<SoundPlayer>();
    player->clipPaths = SoundPlayer::DefaultClipPaths();
    AddMusicPlayer(node);
    return player;
}

BackScreen BuildBackScreen(Node* root, Node* controller, float controlsHeight) {
    BackScreen s;
    s.backWard = controller->AddComponent<BackWard>();
    s.backKey = controller->AddComponent<BackKey>();
    controller->AddComponent<ApplicationPause>();
    AddSoundPlayer(root);
    s.canvas = MakeScreenCanvas(root, "Canvas", 0);
    BuildPaper(s.canvas);
    // Positions refer to the band's centre, so half the height down puts its upper edge on the
    // canvas's top edge.
    s.controls = ui::Rect(s.canvas, "Controls", {768, controlsHeight}, ui::kTop, {0, -controlsHeight / 2});
    // Back with nothing open goes back a screen, as the back button does.
    s.backKey->screenBack = Bound(s.backWard, &BackWard::ClickBackWard);
    IconButton(s.controls, "BackButton", "sprites/icon_back", ui::kTopLeft, {kTopButtonInset, -kTopButtonInset},
               Bound(s.backWard, &BackWard::ClickBackWard));
    return s;
}

ScrollingGrid BuildScrollingGrid(Node* canvas, const std::string& name, float canvasHeight, float top,
                                 float bottomInset) {
    ScrollingGrid g;
    g.view = ui::Rect(canvas, name, {768, canvasHeight - top - bottomInset}, ui::kTop, {0, -top});
    // With the pivot on the top edge, `top` fixes the upper edge and a change of height moves only
    // the lower one.
    g.view->SetPivot({0.5f, 1});
    g.view->SetClipsChildren(true);
    g.view->AddComponent<StretchToParentBottom>()->bottomInset = bottomInset;
    g.scroll = g.view->AddComponent<ScrollArea>();
    // Starts with no height, since the rows are not known yet; the top pivot lets it grow
    // downwards from the window's upper edge.
    g.content = ui::Rect(g.view, "Content", {768, 0}, ui::kTop, {0, 0});
    g.content->SetPivot({0.5f, 1});
    g.grid = g.content->AddComponent<GridLayout>();
    g.scroll->content = g.content;
    return g;
}

}  // namespace menu_parts
