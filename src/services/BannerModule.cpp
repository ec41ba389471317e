/*
 * Assembles a promotion from one random app index, the locale's column of the record and the
 * picture shape closest to the screen. GetRandomBanner calls the two list getters, which both
 * resolve the column again, so a changed locale takes effect at the next call. The record itself
 * is loaded once, in Awake.
 */
#include "services/BannerModule.h"

#include <cmath>

#include "localization/LocalizationManager.h"
#include "model/LanguageTable.h"
#include "platform/Device.h"
#include "platform/Log.h"

void BannerModule::Awake() {
    PersistentSingleton<BannerModule>::Awake();
    // The base Awake settles which instance is registered, so this check must follow it; a
    // duplicate loads no record.
    if (!IsRegisteredInstance()) return;  // a later copy, on its way out
    _banners = BannersContent::Load(kContentPath);
    if (!_banners) Log::Error(std::string("Banner record is missing or damaged: ") + kContentPath);
}

std::optional<BannersContent::Column> BannerModule::ColumnOfLocale() const {
    if (!_banners) return std::nullopt;
    const std::string code = localeCode ? localeCode() : LocalizationManager::SelectedLocaleCode();
    const LanguageTable& table = LanguageTable::Current();
    const LanguageRow* row = table.FindCode(code);
    // A locale code without a row of its own takes the fallback language's column name.
    const std::string& name = (row ? *row : table.Fallback()).banner;
    auto column = _banners->ColumnOf(name);
    if (!column) Log::Error("The banner record has no column \"" + name + "\" for the language \"" + code + "\"");
    return column;
}

int BannerModule::GetBannerIndex() const {
    const Vector2 screen = screenSize ? screenSize() : Device::ScreenSize();
    // A zero width would divide by zero; the first ratio stands in and selects index 0. A
    // 1440x2960 screen gives about 2.06, nearer to 2.22 than to 1.78, so index 5.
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
// Yields an empty string outside the list, which covers short lists and the empty ones returned
// when the locale has no column.
std::string At(const std::vector<std::string>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : std::string();
}
}  // namespace

std::vector<std::string> BannerModule::GetBannersByScreenRatio() const {
    const auto column = ColumnOfLocale();
    if (!column) return {};
    const int i = GetBannerIndex();
    return {At(*column->norrelImages, i), At(*column->tavvikImages, i)};
}

std::vector<std::string> BannerModule::GetFooterBanners() const {
    const auto column = ColumnOfLocale();
    if (!column) return {};
    return {*column->norrelFooter, *column->tavvikFooter};
}

RandomBanner BannerModule::GetRandomBanner() {
    if (!_banners) return {};  // required content is missing: nothing to show (logged at load)
    const auto images = GetBannersByScreenRatio();
    const auto footers = GetFooterBanners();
    const float u = random ? random(0.0f, 1.0f) : 0.0f;
    // Half rounds to even, so 0.5 gives 0 and anything above it gives 1. The same k picks link,
    // picture and footer, which therefore must all list the apps in one order.
    const int k = RoundHalfToEven(u) > 0 ? 1 : 0;
    return RandomBanner{_banners->LinkPrefix + At(_banners->Links, k), At(images, k), At(footers, k)};
}
