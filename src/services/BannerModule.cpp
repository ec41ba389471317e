#include "services/BannerModule.h"

#include <cmath>

#include "localization/LocalizationManager.h"
#include "platform/Device.h"
#include "platform/Log.h"

void BannerModule::Awake() {
    PersistentSingleton<BannerModule>::Awake();
    if (!IsRegisteredInstance()) return;  // a later copy, on its way out
    _banners = BannersContent::Load(kContentPath);
    if (!_banners) Log::Error(std::string("Banner record is missing or damaged: ") + kContentPath);
}

BannerModule::Lang BannerModule::LanguageOfLocale() const {
    const std::string code = localeCode ? localeCode() : LocalizationManager::SelectedLocaleCode();
    if (code == "ru") return Lang::Ru;
    if (code == "uk") return Lang::Ua;
    return Lang::En;
}

int BannerModule::GetBannerIndex() const {
    const Vector2 screen = screenSize ? screenSize() : Device::ScreenSize();
    const float ratio = screen.x > 0 ? screen.y / screen.x : bannerRatios[0];
    int best = 0;
    float bestDistance = std::fabs(bannerRatios[0] - ratio);
    for (int i = 0; i < static_cast<int>(bannerRatios.size()); ++i) {
        const float d = std::fabs(bannerRatios[i] - ratio);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

namespace {
std::string At(const std::vector<std::string>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : std::string();
}
}  // namespace

std::vector<std::string> BannerModule::GetBannersByScreenRatio() const {
    if (!_banners) return {};
    const int i = GetBannerIndex();
    const BannersContent& b = *_banners;
    switch (LanguageOfLocale()) {
        case Lang::Ru: return {At(b.NorrelImagesRu, i), At(b.TavvikImagesRu, i)};
        case Lang::Ua: return {At(b.NorrelImagesUa, i), At(b.TavvikImagesUa, i)};
        default: return {At(b.NorrelImagesEn, i), At(b.TavvikImagesEn, i)};
    }
}

std::vector<std::string> BannerModule::GetFooterBanners() const {
    if (!_banners) return {};
    const BannersContent& b = *_banners;
    switch (LanguageOfLocale()) {
        case Lang::Ru: return {b.NorrelFootersRu, b.TavvikFootersRu};
        case Lang::Ua: return {b.NorrelFootersUa, b.TavvikFootersUa};
        default: return {b.NorrelFootersEn, b.TavvikFootersEn};
    }
}

RandomBanner BannerModule::GetRandomBanner() {
    if (!_banners) return {};  // required content is missing: nothing to show (logged at load)
    const auto images = GetBannersByScreenRatio();
    const auto footers = GetFooterBanners();
    const float u = random ? random(0.0f, 1.0f) : 0.0f;
    const int k = RoundHalfToEven(u) > 0 ? 1 : 0;
    return RandomBanner{_banners->LinkPrefix + At(_banners->Links, k), At(images, k), At(footers, k)};
}
