/*
 * Opens and closes the dialog that asks before a started picture is left. The flag in StateManager
 * says whether it is open, and the Graphic methods make the nodes follow it. Showing asks Progress
 * whether anything is drawn: if so the question appears, otherwise the level selection is loaded
 * directly. Confirming, cancelling and the panel-close event all go through LevelLeaveMenuHide.
 */
#include "scene/MenuLeave.h"

#include "audio/IVibrationService.h"
#include "audio/SoundPlayer.h"
#include "drawing/FieldEventManager.h"
#include "model/Progress.h"
#include "model/SceneIndex.h"
#include "platform/Container.h"
#include "platform/World.h"

void MenuLeave::InjectFrom(Container& container) { Construct(container.Resolve<IVibrationService>()); }

void MenuLeave::Construct(std::shared_ptr<IVibrationService> vibrationService) {
    _vibrationService = std::move(vibrationService);
}

void MenuLeave::Awake() {
    // A dialog left open across a scene load keeps its panel as laid out.
    if (!stateManager->menuLevelLeave.Visible()) LevelLeaveMenuHideGraphic();
}

void MenuLeave::Start() {
    soundPlayer = stateManager->soundPlayer;
    FieldEventManager::OnMenuPanelClose.Subscribe(this, [this] {
        // Closed from outside, the dialog gives the back button back as its cancel button does;
        // otherwise the player would be left without a way off the level.
        const bool wasOpen = stateManager->menuLevelLeave.Visible();
        // The flag has to be read before this call, which hides menuLevelLeave.
        LevelLeaveMenuHide();
        if (Node* b = backButton.Get(); wasOpen && b) b->SetActive(true);
    });
}

void MenuLeave::OnDestroy() { FieldEventManager::OnMenuPanelClose.UnsubscribeAll(this); }

void MenuLeave::ShortVibrate() {
    if (_vibrationService) _vibrationService->ShortVibrate();
}

void MenuLeave::LevelLeaveMenuShow() {
    stateManager->menuLevelLeave.Show();
    FieldEventManager::SendHandPointerHide();
    if (stateManager->menuLevelLeave.Visible()) LevelLeaveMenuShowGraphic();
}

void MenuLeave::LevelLeaveMenuShowGraphic() {
    if (stateManager->isApplicationPause) return;
    DoDelayShowing(0.1f);
    if (Node* b = backButton.Get()) b->SetActive(false);
    if (SoundPlayer* player = soundPlayer.Get()) player->Play(Sound::buttonClick, stateManager->menuSound());
    ShortVibrate();
    MenuTextUpdate();
    Progress* progress = Progress::Instance();
    // A missing Progress counts as nothing drawn, so the player leaves without being asked.
    if (progress && progress->ProgressCount() != 0) {
        if (Node* q = LevelLeaveMenu.Get()) q->SetActive(true);
    } else {
        LevelLeave();
    }
}

void MenuLeave::DoDelayShowing(float delay) { StartRoutine(DelayedShowing(delay)); }

Routine MenuLeave::DelayedShowing(float delay) {
    co_await WaitSeconds{delay};
    if (Node* panel = menuPanel.Get()) {
        // Hiding shrinks the panel to 0.001, so activating it alone would leave it too small to
        // see.
        panel->SetLocalScale({1, 1, 1});
        panel->SetActive(true);
    }
    if (Node* d = dimmed.Get()) d->SetActive(true);
}

// Runs at each opening, which is how a language changed in the meantime reaches the dialog.
void MenuLeave::MenuTextUpdate() {
    const Languages l = stateManager->language;
    if (auto* t = levelLeaveTitle.Get()) t->SetText(languagesLoader->Word(l, Words::exitLevel));
    if (auto* t = levelLeaveDescription.Get()) t->SetText(languagesLoader->Word(l, Words::exitLevelDescribtion));
    if (auto* t = levelLeaveOk.Get()) t->SetText(languagesLoader->Word(l, Words::exitButtonYes));
    if (auto* t = levelLeaveCancel.Get()) t->SetText(languagesLoader->Word(l, Words::exitButtonCansel));
}

void MenuLeave::LevelLeave() {
    ShortVibrate();
    // The flag outlives the scene, so it is hidden before loading; left open, it would make Awake
    // of the next field skip hiding its panel.
    LevelLeaveMenuHide();
    World::Current().LoadScene(SceneIndex::LevelSelection);
}

// Does not bring back the back button; a caller that keeps the player on the level has to do so.
void MenuLeave::LevelLeaveMenuHide() {
    ShortVibrate();
    stateManager->menuLevelLeave.Hide();
    LevelLeaveMenuHideGraphic();
}

// Changes nodes but not the flag, so Awake can use it to put a freshly loaded scene into the
// closed state.
void MenuLeave::LevelLeaveMenuHideGraphic() {
    if (Node* panel = menuPanel.Get()) {
        panel->SetLocalScale({0.001f, 0.001f, 1});
        panel->SetActive(false);
    }
    if (Node* d = dimmed.Get()) d->SetActive(false);
    if (Node* q = LevelLeaveMenu.Get()) q->SetActive(false);
}
