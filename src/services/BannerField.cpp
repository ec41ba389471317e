#include "services/BannerField.h"

#include "localization/LocalizationManager.h"
#include "localization/LocalizationTablesName.h"
#include "model/StateManager.h"
#include "platform/Device.h"

BannerField::BannerField() : stateManager(StateManager::GetInstance()) {}

void BannerField::SpriteChange(const std::string& sprite) {
    if (Image* img = picture.Get()) img->SetSprite(sprite);
}

void BannerField::RunPlayMarket() {
    // The system opens http(s) links only, without a shell.
    Device::OpenURL(linkPlayMarket);
}

void BannerField::BannerHide() {
    if (Node* n = GetNode()) n->SetActive(false);
}

void BannerField::Start() { CoverCollectionCard(); }

void BannerField::OnEnable() {
    if (TextLabel* t = label.Get())
        t->SetText(LocalizationManager::GetLocalizedString(LocalizationTablesName::APP_INFORMATION, "adLabel"));
    if (TextLabel* t = closeLabel.Get())
        t->SetText(LocalizationManager::GetLocalizedString(LocalizationTablesName::APP_INFORMATION, "adClose"));
    CoverCollectionCard();
}

void BannerField::CoverCollectionCard() {
    if (Node* card = collectionCard.Get(); card && card->ActiveSelf()) card->SetActive(false);
}

void BannerField::OnDisable() {
    // Only when the card itself (or its panel) was hidden; while the scene is being torn down
    // the covered element must not wake up again.
    Node* n = GetNode();
    if (!n) return;
    const bool hidden = !n->ActiveSelf() || (n->Parent() && !n->Parent()->ActiveInHierarchy());
    if (!hidden) return;
    if (Node* card = collectionCard.Get(); card && !card->ActiveSelf() && !card->DestroyPending()) card->SetActive(true);
}
