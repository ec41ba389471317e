#pragma once
// The full-screen promotion card of the congratulation panel. The panel fills it (picture and
// store link) and shows it; the card's picture opens the store page, its close button hides
// it. While the card is up it hides the element it covers (collectionCard), and shows that
// element again when it goes.
#include <string>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/LifeToken.h"
#include "platform/Node.h"
#include "platform/TextLabel.h"

class StateManager;

class BannerField : public ComponentT<BannerField> {
public:
    BannerField();

    // Set by the layout.
    NodeHandle collectionCard;
    Handle<Image> picture;
    Handle<TextLabel> label;       // "Advertisement"
    Handle<TextLabel> closeLabel;  // caption of BannerCloseButton

    std::string linkPlayMarket;
    StateManager* stateManager = nullptr;

    void SetBannerLink(const std::string& link) { linkPlayMarket = link; }
    void SpriteChange(const std::string& sprite);
    // Button actions of the card.
    void RunPlayMarket();
    void BannerHide();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CoverCollectionCard();
};
