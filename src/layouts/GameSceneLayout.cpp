#include "layouts/KeepLayout.h"
#include "layouts/GameSceneLayout.h"

#include "content/CompositionsLoader.h"
#include "drawing/Drawing.h"
#include "field/FieldManager.h"
#include "drawing/Palette.h"
#include "layouts/GameFieldLayout.h"
#include "layouts/GameScreenRelayout.h"
#include "layouts/GameSceneParts.h"
#include "layouts/BannerLayout.h"
#include "layouts/LogOverlayLayout.h"
#include "layouts/SettingsPanelLayout.h"
#include "layouts/UiBuilder.h"
#include "menus/BackKey.h"
#include "model/StateManager.h"
#include "platform/BackTarget.h"
#include "platform/Button.h"
#include "platform/World.h"
#include "scene/Congratulation.h"
#include "scene/GameAction.h"
#include "scene/MenuLeave.h"
#include "scene/PointListLoad.h"
#include "scene/PointsList.h"
#include "scene/ProgressIndicator.h"
#include "services/BannerModule.h"
#include "widgets/CurrentCoordinatesTextTop.h"
#include "widgets/SpaceForIphoneXS.h"

namespace game_scene {
namespace {

// The point-list swatches: the field's point markers, in ColorIndex order.
std::array<std::string, kColorCount> Swatches() {
    std::array<std::string, kColorCount> s{};
    const char* names[kColorCount] = {"red", "orange", "yellow", "green", "cyan", "blue", "violet"};
    for (int i = 0; i < kColorCount; ++i) s[static_cast<size_t>(i)] = std::string("sprites/point_") + names[i];
    return s;
}

}  // namespace

void BuildGameScene(World& world, Node* root) {
    game_field::GameField field = game_field::BuildGameField(world, root);
    Node* canvas = field.canvasNode;
    log_overlay::EnsureLogOverlay(world);
    // The congratulation's promotion card draws from it; normally an earlier scene made it
    // (it survives scene loads), but a game opened straight on a level needs its own.
    if (!BannerModule::Instance()) root->AddChild("BannerModule")->AddComponent<BannerModule>();

    // The point list must tick a line off before the progress bar, on completion, resets the
    // line index: its component starts (and subscribes) first.
    auto* pointListLoad = root->AddChild("PointListLoad")->AddComponent<PointListLoad>();
    auto* progress = root->AddChild("ProgressIndicator")->AddComponent<ProgressIndicator>();
    auto* menuLeave = root->AddChild("LevelLeave")->AddComponent<MenuLeave>();

    // --- canvas, bottom to top ---
    Image* dimmed = ui::Panel(canvas, "Dimmed", canvas->Size(), ui::ToColor(kDimColor, 140));
    dimmed->raycastTarget = true;
    dimmed->GetNode()->SetActive(false);

    PointListPanel list = BuildPointListPanel(canvas, game_field::kTopBarHeight + 8, 24);
    Node* buttons = ui::Rect(canvas, "TopButtons", canvas->Size());
    TopBar top = BuildTopBar(field.topBar, buttons);
    CongratulationPanel panel = BuildCongratulationPanel(canvas);
    keep_layout::AddToCongratulation(canvas, panel.root);
    // The promotion card hides the picture while it is up.
    BannerCard promotion = BuildBannerCard(canvas, panel.card);
    LeaveDialog leave = BuildLeaveDialog(canvas);

    // --- the header band only where there is room for it ---
    field.topBar->AddComponent<SpaceForIphoneXS>()->space = top.headerBand;
    if (Node* hud = canvas->FindChild("FieldHud")) {
        auto* coordinates = hud->AddComponent<СurrentCoordinatesTextTop>();
        coordinates->_text = field.drawing->_inputCoordinateText;
    }

    // --- point list ---
    pointListLoad->pointList = list.list;
    pointListLoad->pointListItem = list.itemTemplate;
    pointListLoad->sprites = Swatches();
    list.frame->AddComponent<PointsList>()->pointsList = list.list;

    // --- progress bar ---
    progress->mask = top.progressFill;
    progress->parent = top.progressBar;

    // --- congratulation ---
    auto* congratulation = panel.root->AddComponent<Congratulation>();
    congratulation->banner = promotion.root;
    congratulation->titleText = panel.title;
    congratulation->levelText = panel.level;
    congratulation->pictureNameText = panel.pictureName;
    congratulation->keptText = panel.kept;
    congratulation->nextText = panel.next;
    congratulation->_closeBannerButton = promotion.closeButton;

    // --- leave dialog ---
    menuLeave->menuPanel = leave.menuPanel;
    menuLeave->dimmed = leave.dimmed;
    menuLeave->LevelLeaveMenu = leave.question;
    menuLeave->backButton = top.backButton;
    menuLeave->levelLeaveTitle = leave.title;
    menuLeave->levelLeaveDescription = leave.description;
    menuLeave->levelLeaveOk = leave.ok;
    menuLeave->levelLeaveCancel = leave.cancel;
    top.backButton->GetComponent<Button>()->Bind(menuLeave, &MenuLeave::LevelLeaveMenuShow);
    leave.yes->Bind(menuLeave, &MenuLeave::LevelLeave);
    // Staying on the level brings the back button back (the dialog's own hide leaves it off).
    leave.no->Bind(menuLeave, [back = NodeHandle(top.backButton)](MenuLeave& m) {
        m.LevelLeaveMenuHide();
        if (Node* b = back.Get()) b->SetActive(true);
    });

    // --- the controller, last: it wakes after everything it starts the level with ---
    auto* action = root->AddChild("GameAction")->AddComponent<GameAction>();
    action->pointList = list.panel;
    action->dimmed = dimmed->GetNode();
    action->canvas = canvas;
    action->congratuation = panel.root;
    action->card = panel.card;
    action->caption = top.caption;
    action->pointListButton = top.pointListButton;
    action->pointListButtonMirrored = top.pointListButtonMirrored;
    action->_congratulation = congratulation;
    action->fieldManager = field.fieldManager;
    action->drawing = field.drawing;
    action->compositionsLoader = field.compositionsLoader;
    action->pointListLoad = pointListLoad;
    top.pointListButton->GetComponent<Button>()->Bind(action, &GameAction::PointListSwitch);
    top.pointListButtonMirrored->GetComponent<Button>()->Bind(action, &GameAction::PointListSwitch);
    panel.again->Bind(action, &GameAction::CompositionReset);
    panel.nextButton->Bind(action, &GameAction::CompositionRunNext);
    panel.home->Bind(action, &GameAction::GoHome);

    // The settings panel covers everything else; after a language change it refreshes the
    // caption through the controller.
    SettingsPanelOptions settings;
    settings.menuButtonAnchor = ui::kTopRight;
    settings.menuButtonPos = kMenuButtonPos;
    settings.menuButtonSize = kTopButtonSize;
    BuildSettingsPanel(canvas, action, settings);
    // The promotion card stands for an advertisement: nothing of the game is above it.
    promotion.root->SetAsLastSibling();

    // Back closes the topmost open thing (the settings panel and the popup close themselves);
    // with nothing open it asks whether to leave, as the back button does.
    auto* backKey = action->GetNode()->AddComponent<BackKey>();
    backKey->screenBack = Bound(menuLeave, &MenuLeave::LevelLeaveMenuShow);
    auto closeBy = [](Node* overlay, Button* button, std::function<bool()> isOpen = nullptr) {
        auto* target = overlay->AddComponent<BackTarget>();
        target->isOpen = std::move(isOpen);
        Handle<Button> b(button);
        target->close = [b] {
            if (Button* x = b.Get()) x->Click();
        };
    };
    closeBy(promotion.root, promotion.closeButton);
    closeBy(panel.root, panel.home);
    closeBy(leave.menuPanel, leave.no, [] { return StateManager::GetInstance()->menuLevelLeave.Visible(); });
    {
        Handle<GameAction> h(action);
        closeBy(list.panel, top.pointListButtonMirrored->GetComponent<Button>(), [h] {
            GameAction* a = h.Get();
            return a && a->pointListVisible;
        });
    }

    // --- a new window size during the level ---
    GameScreenRelayout* relayout = field.relayout;
    for (Node* n : {dimmed->GetNode(), buttons, panel.root, leave.dimmed, promotion.root})
        if (n) relayout->fullCanvas.emplace_back(n);
    relayout->followers.push_back([panelNode = NodeHandle(list.panel)](Vector2 canvasSize) {
        FitPointListPanel(panelNode.Get(), canvasSize.y, game_field::kTopBarHeight + 8, 24);
    });
    relayout->followers.push_back([card = NodeHandle(panel.root->FindChild("CongratulationCard"))](Vector2 canvasSize) {
        const float scale = CongratulationCardScale(canvasSize.y);
        if (Node* c = card.Get()) c->SetLocalScale({scale, scale, 1});
    });
}

}  // namespace game_scene
