#pragma once
// The only code that talks to the advertising SDK. Initialises it, keeps at most one loaded
// interstitial and one rewarded ad, shows them on request, reloads them 2 s of game time after
// they close, and reports closing and failure through the IAdsProvider events. SDK failures
// are logged as warnings and turned into events; nothing is thrown.
#include <memory>
#include <string>
#include <string_view>

#include "platform/AdsSdk.h"
#include "platform/LifeToken.h"
#include "services/HeldAds.h"
#include "services/IAdsProvider.h"

namespace Tavvik::Services {

class GoogleAdsProvider : public IAdsProvider {
public:
    // Ad unit identifiers of the ad network account, per ad kind and platform, and the keyword
    // every ad request carries. This is the one place they are set.
    static constexpr std::string_view kInterstitialIdAndroid = "tavvik-gridpaper-android-interstitial";
    static constexpr std::string_view kInterstitialIdIOS = "tavvik-gridpaper-ios-interstitial";
    static constexpr std::string_view kRewardedIdAndroid = "tavvik-gridpaper-android-rewarded";
    static constexpr std::string_view kRewardedIdIOS = "tavvik-gridpaper-ios-rewarded";
    static constexpr std::string_view kRequestKeyword = "education";
    static constexpr int kReloadDelaySeconds = 2;

    GoogleAdsProvider();  // over AdsSdk::Shared()
    explicit GoogleAdsProvider(std::shared_ptr<AdsSdk> sdk);
    ~GoogleAdsProvider() override;

    bool IsProviderInited() const override { return isProviderInited_; }
    bool IsInterstitialLoaded() const override;
    bool IsRewardedLoaded() const override;

    void Init() override;
    void ShowInterstitial() override;
    void ShowRewarded() override;
    void PrepareInterstitial() override { LoadGoogleInterstitialAds(); }
    void PrepareRewarded() override { LoadGoogleRewardedAds(); }

    // The identifiers of the platform this build is for (desktop builds use Android's).
    static std::string GetInterstitialKey();
    static std::string GetRewardedKey();

    std::weak_ptr<const void> Life() const { return life_.Weak(); }

private:
    AdRequest BuildRequest() const;
    void LoadGoogleInterstitialAds();
    void LoadGoogleRewardedAds();
    void LoadInterstetialWithDelay(int delay);
    void LoadRewardedWithDelay(int delay);
    void OnInterstitialLoaded(std::shared_ptr<InterstitialAd> ad, const std::optional<AdError>& error);
    void OnRewardedLoaded(std::shared_ptr<RewardedAd> ad, const std::optional<AdError>& error);
    void InterstitialClosedHandler(InterstitialAd* which);
    void InterstitialFailedHandler(InterstitialAd* which, const AdError& error);
    void RewardedClosedHandler(RewardedAd* which);
    void RewardedFailedHandler(RewardedAd* which, const AdError& error);

    std::shared_ptr<AdsSdk> sdk_;
    bool isProviderInited_ = false;
    HeldAds<InterstitialAd> interstitial;
    HeldAds<RewardedAd> rewarded;
    LifeToken life_;
};

}  // namespace Tavvik::Services
