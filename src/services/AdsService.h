#pragma once
// The ad policy behind IAdsService: decides whether to show an interstitial (a percentage
// draw), starts the adapter's initialisation or loading when needed, and turns the adapter's
// events into one call of the caller's callback per shown ad. Main thread only; logs nothing
// itself (the adapter logs the SDK's failures).
#include <functional>
#include <memory>

#include "services/IAdsProvider.h"
#include "services/IAdsService.h"

namespace Tavvik::Services {

class AdsService : public IAdsService {
public:
    // A uniform integer source over [lo, hi]; Init() makes a fresh one each time it runs.
    using UniformInt = std::function<int(int lo, int hi)>;
    using RandomFactory = std::function<UniformInt()>;

    explicit AdsService(std::shared_ptr<IAdsProvider> adsProvider, RandomFactory makeRandom = ClockSeededRandom);
    ~AdsService() override;

    void Init() override;
    bool TryShowInterstitialAds(int probability, Callback onSuccess, Callback onFail) override;
    void ShowRewardedAds(Callback onSuccess, Callback onFail) override;

    // The default source: a Mersenne twister seeded from the clock.
    static UniformInt ClockSeededRandom();

private:
    struct Request;

    bool _isInited() const { return _adsProvider && _adsProvider->IsProviderInited(); }
    bool _isInterstitialReady() const { return _adsProvider && _adsProvider->IsInterstitialLoaded(); }
    bool _isRewardedReady() const { return _adsProvider && _adsProvider->IsRewardedLoaded(); }

    void TryInitInternal();
    bool CanShow(int probability);
    // Attaches the two one-shot handlers of one request to a closed and a failed event.
    void AttachOneShot(Event<>& closed, Event<>& failed, Callback onSuccess, Callback onFail);

    const std::shared_ptr<IAdsProvider> _adsProvider;
    RandomFactory makeRandom_;
    UniformInt _random;
    // Requests still waiting for their ad to close or fail; detached on destruction.
    std::vector<std::shared_ptr<Request>> waiting_;
};

}  // namespace Tavvik::Services
