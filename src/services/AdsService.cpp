/*
 * Passes an ad request through its gates (adapter initialised, percentage draw for interstitials,
 * ad loaded), then shows the ad and waits for its end. AttachOneShot ties the caller's callbacks
 * to the adapter's closed and failed events; whichever fires first ends the request. waiting_ owns
 * the open requests, while the event handlers hold only weak references to them.
 */
#include "services/AdsService.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace Tavvik::Services {

// Keeps the events and subscription ids together, since both handlers must be removed when either
// one fires.
struct AdsService::Request {
    Event<>* closed = nullptr;
    Event<>* failed = nullptr;
    int closedId = 0;
    int failedId = 0;
    bool done = false;

    void Detach() {
        if (closed) closed->UnsubscribeId(closedId);
        if (failed) failed->UnsubscribeId(failedId);
        done = true;
    }
};

AdsService::AdsService(std::shared_ptr<IAdsProvider> adsProvider, RandomFactory makeRandom)
    : _adsProvider(std::move(adsProvider)), makeRandom_(std::move(makeRandom)) {}

AdsService::~AdsService() {
    // The adapter may outlive this service; leave no handler pointing at it.
    for (auto& r : waiting_)
        if (!r->done) r->Detach();
}

AdsService::UniformInt AdsService::ClockSeededRandom() {
    // The engine is shared because copies of a std::function would otherwise each carry their own
    // engine and repeat the same sequence.
    auto engine = std::make_shared<std::mt19937>(
        static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return [engine](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(*engine); };
}

void AdsService::Init() {
    _random = makeRandom_ ? makeRandom_() : ClockSeededRandom();
    TryInitInternal();
}

void AdsService::TryInitInternal() {
    // While an earlier initialisation is still running, each call asks again.
    if (_adsProvider && !_adsProvider->IsProviderInited()) _adsProvider->Init();
}

bool AdsService::CanShow(int probability) {
    // A request before Init() would have no source to draw from; make one rather than fail.
    if (!_random) _random = makeRandom_ ? makeRandom_() : ClockSeededRandom();
    // The draw covers 1 to 100 inclusive, so 0 never passes, 100 always does and 30 passes for 30
    // of the 100 values.
    return _random(1, 100) <= probability;
}

// True means a show was requested, not that it succeeded. On false, neither callback is kept or
// called.
bool AdsService::TryShowInterstitialAds(int probability, Callback onSuccess, Callback onFail) {
    if (!_isInited()) {
        TryInitInternal();
        return false;
    }
    if (!CanShow(probability)) return false;
    if (_isInterstitialReady()) {
        // The handlers go on before the show call, so an event raised during that call still
        // reaches them.
        AttachOneShot(_adsProvider->ON_INTERSTITIAL_CLOSED, _adsProvider->ON_INTERSTITIAL_FAILED, std::move(onSuccess),
                      std::move(onFail));
        _adsProvider->ShowInterstitial();
        return true;
    }
    // Nothing is loaded yet: start loading so that a later request can find an ad.
    _adsProvider->PrepareInterstitial();
    return false;
}

void AdsService::ShowRewardedAds(Callback onSuccess, Callback onFail) {
    if (!_isInited()) {
        TryInitInternal();
        return;
    }
    if (!_isRewardedReady()) return;
    AttachOneShot(_adsProvider->ON_REWARDED_CLOSED, _adsProvider->ON_REWARDED_FAILED, std::move(onSuccess),
                  std::move(onFail));
    _adsProvider->ShowRewarded();
}

void AdsService::AttachOneShot(Event<>& closed, Event<>& failed, Callback onSuccess, Callback onFail) {
    // Finished requests stay in the list until the next one is attached; this sweep keeps it from
    // growing.
    std::erase_if(waiting_, [](const std::shared_ptr<Request>& r) { return r->done; });
    auto request = std::make_shared<Request>();
    request->closed = &closed;
    request->failed = &failed;
    std::weak_ptr<Request> weak = request;
    // Both ends ask for a new interstitial, the rewarded path too: that is what the game wants
    // loaded next.
    auto finish = [this, weak](const Callback& callback) {
        // A failed lock means the request, and possibly this service, is gone, so the check comes
        // before any use of members.
        auto r = weak.lock();
        if (!r || r->done) return;
        // Detaching comes before the callback, so a callback that asks for another ad attaches its
        // handlers with this pair already removed.
        r->Detach();
        _adsProvider->PrepareInterstitial();
        if (callback) callback();
    };
    request->closedId = closed.SubscribeStatic([finish, onSuccess] { finish(onSuccess); });
    request->failedId = failed.SubscribeStatic([finish, onFail] { finish(onFail); });
    waiting_.push_back(std::move(request));
}

}  // namespace Tavvik::Services
