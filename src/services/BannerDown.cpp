/*
 * Picks one app at random and sets its picture and store link from the same index, so a tap opens
 * the page of the app on display. The record is loaded once at start; a language change reuses it
 * but draws the app anew.
 */
#include "services/BannerDown.h"

#include "localization/LocalizationManager.h"
#include "model/LanguageTable.h"
#include "model/StateManager.h"
#include "platform/Device.h"
#include "platform/Log.h"

BannerDown::BannerDown() : stateManager(StateManager::GetInstance()) {}

void BannerDown::Start() {
    if (Image* img = _bannerImage.Get()) element = NodeHandle(img->GetNode());
    LocalizationManager::OnLanguageChanged.Subscribe(this, [this] { LanguageChangedHandler(); });
    _banners = BannersDownContent::Load(kContentPath);
    if (!_banners) Log::Error(std::string("Banner record is missing or damaged: ") + kContentPath);
    ChangeSelectedSpite();
}

void BannerDown::OnDestroy() { LocalizationManager::OnLanguageChanged.UnsubscribeAll(this); }

void BannerDown::ChangeSelectedSpite() {
    if (!_banners) return;
    const std::string code = localeCode ? localeCode() : LocalizationManager::SelectedLocaleCode();
    const LanguageTable& table = LanguageTable::Current();
    const LanguageRow* row = table.FindCode(code);
    // An unknown locale uses the fallback row, and a negative strip number counts as 0.
    const size_t li = static_cast<size_t>(std::max(0, (row ? *row : table.Fallback()).strip));
    const BannersDownContent& b = *_banners;
    // The order here must match the record's Links, as k indexes both.
    const std::vector<std::string>* lists[] = {&b.NorrelFooters, &b.TavvikFooters, &b.PemmetFooters, &b.SolluFooters};
    const float u = random ? random(0.0f, 3.0f) : 0.0f;
    // Rounding a draw over 0 to 3 gives the end values half the width of the middle ones: up to
    // 0.5 is 0, 1.5 to 2.5 is 2, above 2.5 is 3.
    const size_t k = static_cast<size_t>(std::min(3, std::max(0, RoundHalfToEven(u))));
    // A missing entry leaves the link empty, which makes BannerOnClick do nothing.
    _link = k < b.Links.size() ? b.LinkPrefix + b.Links[k] : std::string();
    const std::string sprite = li < lists[k]->size() ? (*lists[k])[li] : std::string();
    if (Image* img = _bannerImage.Get()) img->SetSprite(sprite);
}

void BannerDown::BannerOnClick() {
    if (_link.empty()) return;
    Log::Info(_link);
    Device::OpenURL(_link);
}
