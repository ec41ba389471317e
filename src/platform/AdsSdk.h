#pragma once
// The advertising SDK as the ad network adapter calls it: initialise, load, show and destroy
// interstitial and rewarded ads, with their closed, failed and paid events. The phone builds
// would sit on the ad network's own SDK; on desktop the local ad network (LocalAdNetwork) stands
// in, and tests install a fake whose outcomes they control.
//
// Threads: the initialisation callback may run on any thread. Ad events (load results, closed,
// failed, reward, paid) are delivered on the main thread once SetEventsOnMainThread(true) has
// been called; before that they may come from anywhere.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Event.h"

struct AdError {
    int code = 0;
    std::string message;
};

struct AdRequest {
    std::vector<std::string> keywords;
};

struct AdValue {
    long long valueMicros = 0;
    std::string currencyCode;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

struct AdsInitStatus {
    bool ready = false;
    std::string description;
};

// A loaded full-screen ad, shared between the SDK and its holder. The SDK keeps the ad alive
// while it raises one of its events, so a handler may drop the last outside reference.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    // Loaded, not shown yet, not destroyed.
    virtual bool CanShowAd() const = 0;
    virtual void Destroy() = 0;

    Event<> OnAdFullScreenContentClosed;
    Event<AdError> OnAdFullScreenContentFailed;
    Event<AdValue> OnAdPaid;
};

class InterstitialAd : public FullScreenAd {
public:
    virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
public:
    // onReward runs when the player has earned the reward.
    virtual void Show(std::function<void(const AdReward&)> onReward) = 0;
};

class AdsSdk {
public:
    using InterstitialLoaded = std::function<void(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error)>;
    using RewardedLoaded = std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)>;

    virtual ~AdsSdk() = default;
    virtual void Initialize(std::function<void(const AdsInitStatus&)> onComplete) = 0;
    virtual void SetEventsOnMainThread(bool onMainThread) = 0;
    // Exactly one answer per load: an ad, or an error (a broken network may give neither).
    virtual void LoadInterstitial(const std::string& adUnitId, const AdRequest& request, InterstitialLoaded onLoaded) = 0;
    virtual void LoadRewarded(const std::string& adUnitId, const AdRequest& request, RewardedLoaded onLoaded) = 0;

    // The SDK of this build (the local ad network unless something else was installed).
    static std::shared_ptr<AdsSdk> Shared();
    static void Install(std::shared_ptr<AdsSdk> sdk);
};
