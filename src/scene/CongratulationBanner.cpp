// The promotion card of the congratulation panel, filled from the banner module.
#include "scene/Congratulation.h"

#include "platform/Log.h"
#include "services/BannerField.h"
#include "services/BannerModule.h"

// Both checks come before the card is touched, so a false result leaves it as it was and
// AdsAllowForWatching can leave the scene at once.
bool Congratulation::BannerRandomShoW() {
    BannerModule* module = BannerModule::Instance();
    Node* card = banner.Get();
    BannerField* field = card ? card->GetComponent<BannerField>() : nullptr;
    if (!module || !module->_banners || !field) {
        Log::Error("No promotion banner to show: the banner module, its content or the card is missing");
        return false;
    }
    const RandomBanner chosen = module->GetRandomBanner();
    if (chosen.fullScreenBanner.empty()) {
        Log::Error("No promotion banner to show: the banner content has no picture for this screen");
        return false;
    }
    // Picture and link are set before the card is activated, so it does not appear with those of
    // an earlier banner.
    field->SpriteChange(chosen.fullScreenBanner);
    field->SetBannerLink(chosen.link);
    if (!card->ActiveSelf()) card->SetActive(true);
    return true;
}
