#pragma once
// The congratulation panel of the game scene: the praise, the level line and the caption of the
// next-level button, refreshed every time the panel is shown (which also stops taps on the
// field). It decides between an interstitial advertisement (online) and one of the maker's
// promotion banners (offline) for the panel's buttons.
#include <memory>

#include "localization/LanguagesLoader.h"
#include "model/StateManager.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Injectable.h"
#include "platform/LifeToken.h"
#include "platform/Node.h"
#include "platform/Routine.h"
#include "platform/TextLabel.h"

namespace Tavvik::Services {
class IAdsService;
}

class Congratulation : public ComponentT<Congratulation>, public IInjectable {
public:
    static constexpr int kInterstitialProbability = 100;
    // The "Next" caption: Latin words fit at the larger size, Cyrillic ones need the smaller.
    static constexpr float kNextFontSizeEnglish = 46;
    static constexpr float kNextFontSizeOther = 38;

    // Set in the scene.
    NodeHandle banner;  // the full-screen promotion card, over the whole screen
    Handle<TextLabel> levelText;
    Handle<TextLabel> pictureNameText;  // the finished picture's name, under it
    Handle<TextLabel> titleText;
    // Says the picture is in the collection, or, when the save failed, that it could not be kept.
    Handle<TextLabel> keptText;
    Handle<TextLabel> nextText;
    Handle<Button> _closeBannerButton;

    bool _closeButtonClicked = false;  // never cleared during the scene
    StateManager* stateManager = StateManager::GetInstance();
    LanguagesLoader* languagesLoader = LanguagesLoader::GetInstance();
    std::shared_ptr<Tavvik::Services::IAdsService> _adsService;

    void InjectFrom(Container& container) override;
    void Construct(std::shared_ptr<Tavvik::Services::IAdsService> adsService);

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void ButtonClickHandler() { _closeButtonClicked = true; }
    // The again and next-level buttons: an interstitial online, a banner offline.
    void AdsAllow();
    // The home button: offline, a banner whose close button then leads to the level selection.
    void AdsAllowForWatching();

private:
    void MenuTextUpdate();
    // Fills the card from BannerModule and shows it; false when there is nothing to show.
    bool BannerRandomShoW();
    Routine WaitForButtonClick();
};
