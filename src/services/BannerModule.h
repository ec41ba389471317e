#pragma once
// Chooses the promotion for the congratulation panel's full-screen card: Norrel or Tavvik with
// even odds, in the interface language, in the picture made for the screen shape nearest to
// this one. A scene-surviving single instance: the main menu creates it, later copies remove
// themselves, and the congratulation panel reaches it through Instance().
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/PersistentSingleton.h"
#include "services/BannersContent.h"
#include "services/InclusiveRandom.h"
#include "services/RandomBanner.h"

class BannerModule : public PersistentSingleton<BannerModule> {
public:
    static constexpr const char* kContentPath = "Banners/BannersContentAndroid";

    void Awake() override;

    RandomBanner GetRandomBanner();
    // Index into bannerRatios of the shape nearest to the screen's (height / width); the lower
    // index wins a tie.
    int GetBannerIndex() const;
    // [Norrel picture, Tavvik picture] for the locale and screen shape.
    std::vector<std::string> GetBannersByScreenRatio() const;
    // [Norrel footer, Tavvik footer] for the locale.
    std::vector<std::string> GetFooterBanners() const;

    std::optional<BannersContent> _banners;
    // Height / width of the pictures in each list: 1300x1690, 1280x1920, 1000x1600, 1000x1700,
    // 900x1600, 900x2000.
    std::array<float, 6> bannerRatios{1.3f, 1.5f, 1.6f, 1.7f, 1.7777778f, 2.2222223f};
    UniformFloat random = InclusiveUniform();
    // Locale code and screen size; the selected locale and the device screen unless set (tests).
    std::function<std::string()> localeCode;
    std::function<Vector2()> screenSize;

private:
    // The record's column for the locale's language; none when the record lacks it.
    std::optional<BannersContent::Column> ColumnOfLocale() const;
};
