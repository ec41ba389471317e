/*
 * Runs the exit dialog by pairing an open flag in StateManager with the state of the nodes: the
 * Show and Hide methods set the flag, then call the matching Graphic method. Both can also be
 * triggered by FieldEventManager events, subscribed in Start and removed in OnDestroy. The panel
 * appears through a short coroutine that checks the flag again first.
 */
#include "menus/MenuGameLeave.h"

#include "drawing/FieldEventManager.h"
#include "localization/LanguagesLoader.h"
#include "menus/ButtonFeedback.h"
#include "model/StateManager.h"
#include "platform/Container.h"
#include "platform/Node.h"
#include "platform/World.h"

namespace {
// One object holds two subscriptions; OnDestroy must pass the same tag to remove each.
constexpr int kShowTag = 1;
constexpr int kHideTag = 2;
}  // namespace

MenuGameLeave::MenuGameLeave()
    : stateManager(StateManager::GetInstance()), languagesLoader(LanguagesLoader::GetInstance()) {}

void MenuGameLeave::Construct(std::shared_ptr<IVibrationService> vibrationService) {
    _vibrationService = std::move(vibrationService);
}

void MenuGameLeave::InjectFrom(Container& c) { Construct(c.Resolve<IVibrationService>()); }

void MenuGameLeave::Awake() {
    if (!stateManager->menuGameLeave.Visible()) GameLeaveMenuHideGraphic();
}

void MenuGameLeave::Start() {
    soundPlayer = stateManager->soundPlayer;
    FieldEventManager::OnMenuExitGameShow.Subscribe(this, [this] { GameLeaveMenuShow(); }, kShowTag);
    FieldEventManager::OnMenuPanelClose.Subscribe(this, [this] { GameLeaveMenuHide(); }, kHideTag);
}

void MenuGameLeave::OnDestroy() {
    FieldEventManager::OnMenuExitGameShow.Unsubscribe(this, kShowTag);
    FieldEventManager::OnMenuPanelClose.Unsubscribe(this, kHideTag);
}

void MenuGameLeave::GameLeaveMenuShow() {
    stateManager->menuGameLeave.Show();
    GameLeaveMenuShowGraphic();
}

void MenuGameLeave::GameLeaveMenuShowGraphic() {
    // During a pause nothing is shown or played, though the flag set by GameLeaveMenuShow stays
    // on.
    if (stateManager->isApplicationPause) return;
    StartRoutine(DelayedShow());
    if (buttonsMenu) buttonsMenu->SetActive(false);
    if (backButton) backButton->SetActive(false);
    if (gameLeaveMenu) gameLeaveMenu->SetActive(true);
    ClickFeedback(soundPlayer, _vibrationService);
}

bool MenuGameLeave::BackIsOpen() const { return stateManager->menuGameLeave.Visible(); }

Routine MenuGameLeave::DelayedShow() {
    co_await WaitSeconds{kShowDelay};
    // Cancelled within the delay: no empty panel and dimming over the menu.
    if (!stateManager->menuGameLeave.Visible()) co_return;
    if (menuPanel) menuPanel->SetLocalScale({1, 1, 1});
    if (dimmed) dimmed->SetActive(true);
    if (menuPanel) menuPanel->SetActive(true);
}

void MenuGameLeave::GameLeaveMenuHide() {
    // Also runs on OnMenuPanelClose, so it has to work when the dialog was not open.
    stateManager->menuGameLeave.Hide();
    GameLeaveMenuHideGraphic();
    ClickFeedback(soundPlayer, _vibrationService);
}

void MenuGameLeave::GameLeaveMenuHideGraphic() {
    // DelayedShow undoes both steps; a panel activated at this scale would be practically
    // invisible.
    if (menuPanel) menuPanel->SetLocalScale({0.001f, 0.001f, 1});
    if (dimmed) dimmed->SetActive(false);
    if (menuPanel) menuPanel->SetActive(false);
    if (gameLeaveMenu) gameLeaveMenu->SetActive(false);
}

void MenuGameLeave::GameLeave() {
    GameLeaveMenuHide();
    ClickFeedback(soundPlayer, _vibrationService);
    // Runs after the hide, so the open flag is already off, and before Quit, while the state can
    // still be stored.
    stateManager->Save();
    World::Current().Quit();
}
