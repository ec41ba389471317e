#pragma once
// The promotion strip at the bottom of a screen: one of the four apps' strip pictures in the
// interface language (Tavvik and Pemmet come up twice as often as Norrel and Sollu), opening
// its store page when tapped. Picks again on every language change.
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/LifeToken.h"
#include "platform/Node.h"
#include "services/BannersDownContent.h"
#include "services/InclusiveRandom.h"

class StateManager;

class BannerDown : public ComponentT<BannerDown> {
public:
    static constexpr const char* kContentPath = "Banners/BannersDownAndroid";

    BannerDown();

    Handle<Image> _bannerImage;  // set by the layout
    NodeHandle element;          // the node holding the image, taken when the strip starts
    std::string _link;
    std::optional<BannersDownContent> _banners;
    StateManager* stateManager = nullptr;
    UniformFloat random = InclusiveUniform();
    std::function<std::string()> localeCode;  // the selected locale unless set (tests)

    // The strip's tap action.
    void BannerOnClick();
    void ChangeSelectedSpite();
    void LanguageChangedHandler() { ChangeSelectedSpite(); }

    void Start() override;
    void OnDestroy() override;
};
