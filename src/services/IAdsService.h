#pragma once
// The game's ad policy as screens call it: show an interstitial with a probability, or a
// rewarded ad, and hear back exactly once per ad that was shown. The game scene's home button
// and the congratulation panel are the callers; EntryPoint calls Init() at launch.
#include <functional>

namespace Tavvik::Services {

class IAdsService {
public:
    using Callback = std::function<void()>;  // may be empty

    virtual ~IAdsService() = default;
    virtual void Init() = 0;
    // True exactly when an interstitial is being shown for this call; then one of the two
    // callbacks follows, once.
    virtual bool TryShowInterstitialAds(int probability, Callback onSuccess, Callback onFail) = 0;
    virtual void ShowRewardedAds(Callback onSuccess, Callback onFail) = 0;
};

}  // namespace Tavvik::Services
