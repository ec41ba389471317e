#pragma once
// The ad network adapter as the ad policy sees it: initialise the SDK, keep one loaded
// interstitial (and rewarded ad), show it, and report closing and failure through four events.
// One instance for the whole run, made by the service wiring; AdsService is its only listener.
#include "platform/Event.h"

namespace Tavvik::Services {

class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;

    // Raised on the main thread. Listeners attach and detach themselves.
    Event<> ON_INTERSTITIAL_FAILED;
    Event<> ON_INTERSTITIAL_CLOSED;
    Event<> ON_REWARDED_FAILED;
    Event<> ON_REWARDED_CLOSED;

    virtual bool IsProviderInited() const = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual bool IsRewardedLoaded() const = 0;

    virtual void Init() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewarded() = 0;
    virtual void PrepareInterstitial() = 0;
    virtual void PrepareRewarded() = 0;
};

}  // namespace Tavvik::Services
