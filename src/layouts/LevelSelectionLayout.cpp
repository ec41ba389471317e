#include "layouts/LevelSelectionLayout.h"

#include "layouts/BannerLayout.h"
#include "layouts/MenuScreenParts.h"
#include "layouts/OwnPictureMenuLayout.h"
#include "layouts/SettingsPanelLayout.h"
#include "localization/LocalizationTablesName.h"
#include "menus/GridLayout.h"
#include "menus/LevelItem.h"
#include "menus/LevelsChange.h"
#include "menus/LevelsScroll.h"
#include "menus/MenuSettings.h"
#include "menus/ScrollArea.h"
#include "menus/ScrollDragRelay.h"
#include "platform/World.h"
#include "widgets/LocalizedLabel.h"

using namespace menu_parts;

namespace {

constexpr float kControlsHeight = 330;
constexpr float kBlockSize = 124;

// The template every level block is copied from: the number (child 0) with the passed mark
// (its child 0), the lock mark (child 1) and the place of the picture once it is in the
// collection (child 2).
Node* BuildBlockTemplate(Node* holder) {
    Button* b = ui::MakeButton(holder, "LevelBlock", {kBlockSize, kBlockSize}, ui::kCenter, {}, "sprites/level_block",
                               nullptr);
    Node* block = b->GetNode();
    block->AddComponent<LevelItem>();
    block->AddComponent<ScrollDragRelay>();
    TextLabel* number = ui::Text(block, "Number", "", 52, {kBlockSize, kBlockSize}, ui::kCenter, {}, kTextColor);
    number->bold = true;
    Node* passed = ui::Sprite(number->GetNode(), "Passed", "sprites/check", {56, 56}, ui::kTopRight, {-6, -6})->GetNode();
    passed->SetActive(false);
    // The number stays readable under a light veil; the padlock sits on the corner.
    Node* lock = ui::Rect(block, "Lock", {kBlockSize, kBlockSize});
    ui::Panel(lock, "Veil", {kBlockSize - 14, kBlockSize - 14}, ToColor(kPaperColor, 140), ui::kCenter, {}, 22);
    ui::Sprite(lock, "Icon", "sprites/lock", {58, 58}, ui::kBottomRight, {-8, 10});
    lock->SetActive(false);
    // A little off centre, clear of the number in the corner.
    ui::Rect(block, "Picture", {kBlockSize, kBlockSize}, ui::kCenter, {4, -2});
    return block;
}

}  // namespace

void BuildLevelSelection(World& world, Node* root) {
    const float height = CanvasHeight(world);
    Node* controller = root->AddChild("LevelSelection");
    auto* levels = controller->AddComponent<LevelsChange>();
    auto* placer = controller->AddComponent<LevelsScroll>();
    BackScreen screen = BuildBackScreen(root, controller, kControlsHeight);
    Node* canvas = screen.canvas;
    Node* controls = screen.controls;
    Button* prev = ui::MakeButton(controls, "LevelPrevArrow", {116, 116}, ui::kTop, {-296, -200}, "sprites/arrow_left", nullptr);
    Button* next = ui::MakeButton(controls, "LevelNextArrow", {116, 116}, ui::kTop, {296, -200}, "sprites/arrow_right", nullptr);
    levels->levelText = ui::Text(controls, "LevelTitle", "", 76, {440, 110}, ui::kTop, {0, -200}, kTextColor);
    levels->levelText->bold = true;
    levels->prompt = TableText(controls, "Prompt", LocalizationTablesName::LEVELS, "choosePicture", 40, {600, 56},
                               ui::kTop, {0, -292}, ToColor(kAxisColor))
                         ->GetNode();
    // The own pictures' page: its button between the corner buttons, its notice in the prompt's place.
    Button* mine = WideButton(controls, "MyPicturesButton", {360, 84}, ui::kTop, {0, -kTopButtonInset}, kPaleButton, "",
                              nullptr, 32, kTextColor);
    mine->Bind(levels, &LevelsChange::ShowOwnPictures);
    auto* mineCaption = WideCaption(mine)->GetNode()->AddComponent<LocalizedLabel>();
    mineCaption->table = "My Pictures";
    mineCaption->key = "title";
    levels->ownNotice = ui::Text(controls, "OwnNotice", "", 30, {700, 80}, ui::kTop, {0, -292}, ToColor(kAccentDarkColor));
    levels->ownNotice->wrap = true;
    levels->ownNotice->GetNode()->SetActive(false);

    // The list: a clipping window below the controls that reaches the bottom of the screen.
    // The list ends above the promotion strip.
    ScrollingGrid blocks = BuildScrollingGrid(canvas, "BlocksList", height, kControlsHeight, kBannerStripHeight);
    Node* list = blocks.view;
    ScrollArea* scroll = blocks.scroll;
    Node* content = blocks.content;
    blocks.grid->columns = 5;
    blocks.grid->cellSize = {kBlockSize, kBlockSize};
    blocks.grid->spacing = {22, 28};
    blocks.grid->paddingTop = 20;
    blocks.grid->paddingBottom = 70;
    // Another difficulty starts at its first level.
    prev->Bind(levels, [scroll = Handle<ScrollArea>(scroll)](LevelsChange& l) {
        l.LevelDecrement();
        if (ScrollArea* s = scroll.Get()) s->SetOffset(0);
    });
    next->Bind(levels, [scroll = Handle<ScrollArea>(scroll)](LevelsChange& l) {
        l.LevelIncrement();
        if (ScrollArea* s = scroll.Get()) s->SetOffset(0);
    });

    Node* templates = canvas->AddChild("Templates");
    templates->SetActive(false);
    levels->blockTemplate = BuildBlockTemplate(templates);
    levels->parent = content;
    placer->blocksList = list;
    placer->controlsWrapper = controls;

    BuildBannerStrip(canvas);
    BuildSettingsPanel(canvas, levels);
    own_menu_layout::Build(canvas, templates, levels);
}
