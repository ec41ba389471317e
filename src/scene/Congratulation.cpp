/*
 * Fills in the card shown after a finished picture and decides what its buttons do about
 * advertising. OnEnable rewrites the texts from the shared StateManager, and the language
 * subscription does the same while the card is up. GameAction calls the two AdsAllow methods from
 * its button handlers. Offline, the way home waits in a routine for the flag that the banner's
 * close button sets.
 */
#include "scene/Congratulation.h"

#include "editor/OwnPictures.h"

#include "localization/LocalizationManager.h"
#include "localization/PictureName.h"
#include "model/LanguageTable.h"
#include "model/SceneIndex.h"
#include "platform/Container.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/World.h"
#include "services/IAdsService.h"
#include "widgets/LocalizedLabel.h"

void Congratulation::InjectFrom(Container& container) { Construct(container.Resolve<Tavvik::Services::IAdsService>()); }

void Congratulation::Construct(std::shared_ptr<Tavvik::Services::IAdsService> adsService) {
    _adsService = std::move(adsService);
}

void Congratulation::OnEnable() { MenuTextUpdate(); }

void Congratulation::Start() {
    // A language chosen in the settings panel while the card is up reaches its texts too.
    LocalizationManager::OnLanguageChanged.Subscribe(this, [this] {
        // A hidden card can be skipped, because OnEnable rewrites its texts at the next showing.
        if (GetNode()->ActiveInHierarchy()) MenuTextUpdate();
    });
    Button* close = _closeBannerButton.Get();
    if (!close) return;
    // After the card's own action (hiding itself).
    close->onClick = [previous = close->onClick, mine = Bound(this, &Congratulation::ButtonClickHandler)] {
        // The captured handler is empty when the button had none, and calling an empty
        // std::function throws.
        if (previous) previous();
        mine();
    };
}

void Congratulation::OnDestroy() { LocalizationManager::OnLanguageChanged.Unsubscribe(this); }

void Congratulation::MenuTextUpdate() {
    // Stays off until a button handler in GameAction turns it on again.
    stateManager->SetIsPointerAllow(false);
    const Languages l = stateManager->language;
    if (TextLabel* t = titleText.Get()) t->SetText(languagesLoader->Word(l, Words::excellent));
    // An own picture has no level number, so it gets a fixed heading and takes its name from its
    // file.
    const bool own = !stateManager->ownPicture.empty();
    if (TextLabel* t = levelText.Get())
        t->SetText(own ? LocalizationManager::GetLocalizedString("My Pictures", "title")
                       : languagesLoader->Word(l, Words::level) + " " +
                             std::to_string(stateManager->levelDrawing[stateManager->level]));
    if (TextLabel* t = pictureNameText.Get())
        t->SetText(own ? OwnPictures::Read(stateManager->ownPicture).title
                       : PictureName(stateManager->level, stateManager->levelDrawing[stateManager->level]));
    if (TextLabel* t = nextText.Get()) {
        t->SetFontSize(ScriptSize(l, kNextFontSizeEnglish, kNextFontSizeOther));
        t->SetText(languagesLoader->Word(l, Words::next));
    }
    if (TextLabel* t = keptText.Get())
        if (auto* label = t->GetNode()->GetComponent<LocalizedLabel>()) {
            // The key is stored even while localization is still loading; just the refresh has to
            // wait for it.
            label->key = stateManager->LastSaveFailed() ? "pictureNotSaved" : "addedToCollection";
            if (LocalizationManager::InitializationDone()) label->Refresh();
        }
}

void Congratulation::AdsAllow() {
    if (Device::InternetReachable()) {
        // No callbacks are passed because the caller starts the next drawing without waiting for
        // the advertisement.
        if (_adsService) _adsService->TryShowInterstitialAds(kInterstitialProbability, nullptr, nullptr);
        return;
    }
    BannerRandomShoW();
}

void Congratulation::AdsAllowForWatching() {
    // Online, GameAction::GoHome asks for the interstitial itself and leaves the scene.
    if (Device::InternetReachable()) return;
    if (!BannerRandomShoW()) {
        // Without a card there is no close button to wait for; the player must not be stuck.
        Log::Warning("No promotion banner to show; going to the level selection");
        World::Current().LoadScene(SceneIndex::LevelSelection);
        return;
    }
    StartRoutine(WaitForButtonClick());
}

Routine Congratulation::WaitForButtonClick() {
    while (!_closeButtonClicked) co_await NextFrame{};
    World::Current().LoadScene(SceneIndex::LevelSelection);
}
