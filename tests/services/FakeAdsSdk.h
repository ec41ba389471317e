/*
 * Requests to the SDK are only recorded, with their callbacks, until the test answers them.
 * Initialisations complete on a worker thread, while loads are answered on the calling thread by
 * their index in `loads`. A successful answer hands out a shared fake ad, and the test then raises
 * that ad's events to play the rest of its life. The two Advance helpers move game time so that
 * delayed work can become due.
 */
#pragma once
// An advertising SDK whose every outcome the test decides: when initialisation completes (and
// on which thread), how each load answers, whether a show fails, when an ad closes.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/AdsSdk.h"
#include "platform/MainThread.h"
#include "platform/Time.h"

// Instances must be owned by a shared_ptr, because the event methods call shared_from_this.
// Members of Base need `this->`, since Base depends on the template argument.
template <class Base>
class FakeAd : public Base, public std::enable_shared_from_this<FakeAd<Base>> {
public:
    bool CanShowAd() const override { return canShow && !destroyed; }
    void Destroy() override { destroyed = true; }

    // The player closes the ad on screen.
    void Close() {
        // A handler may replace the ad and drop the last other reference to it; `keep` holds it
        // until Raise has returned.
        auto keep = this->shared_from_this();
        this->OnAdFullScreenContentClosed.Raise();
    }
    // The SDK reports that the ad could not be shown.
    void FailShow(const std::string& message) {
        auto keep = this->shared_from_this();
        this->OnAdFullScreenContentFailed.Raise(AdError{1, message});
    }
    void Pay() {
        auto keep = this->shared_from_this();
        this->OnAdPaid.Raise(AdValue{0, "USD"});
    }
    // Sums the handlers on all three events, so zero means that nobody listens to the ad any more.
    int Listeners() const {
        return this->OnAdFullScreenContentClosed.Count() + this->OnAdFullScreenContentFailed.Count() +
               this->OnAdPaid.Count();
    }

    bool canShow = true;
    bool destroyed = false;
    int shows = 0;
};

class FakeInterstitial : public FakeAd<InterstitialAd> {
public:
    // Only counts: no event follows until the test calls Close or FailShow.
    void Show() override { ++shows; }
};

class FakeRewarded : public FakeAd<RewardedAd> {
public:
    void Show(std::function<void(const AdReward&)> onReward) override {
        ++shows;
        // Kept for the test to call; showing the ad grants nothing by itself.
        reward = std::move(onReward);
    }
    std::function<void(const AdReward&)> reward;
};

class FakeAdsSdk : public AdsSdk {
public:
    // Exactly one of the two callbacks is set, and that tells an interstitial load from a rewarded
    // one. `answered` is a mark for tests and doesn't block a second answer.
    struct Load {
        std::string adUnitId;
        AdRequest request;
        InterstitialLoaded interstitial;
        RewardedLoaded rewardedCb;
        bool answered = false;
    };

    void Initialize(std::function<void(const AdsInitStatus&)> onComplete) override {
        calls.push_back("Initialize");
        pendingInits.push_back(std::move(onComplete));
    }
    void SetEventsOnMainThread(bool on) override {
        calls.push_back(on ? "EventsOnMainThread" : "EventsAnyThread");
        eventsOnMainThread = on;
    }
    void LoadInterstitial(const std::string& id, const AdRequest& r, InterstitialLoaded cb) override {
        calls.push_back("LoadInterstitial");
        loads.push_back({id, r, std::move(cb), nullptr});
    }
    void LoadRewarded(const std::string& id, const AdRequest& r, RewardedLoaded cb) override {
        calls.push_back("LoadRewarded");
        loads.push_back({id, r, nullptr, std::move(cb)});
    }

    // Completes every pending initialisation from a worker thread, as the phone SDK may.
    void CompleteInitOnWorker() {
        // The list is emptied before the callbacks run, so an initialisation requested by one of
        // them stays pending instead of joining this round. The join makes capturing the local by
        // reference valid.
        auto inits = std::move(pendingInits);
        pendingInits.clear();
        std::thread([&inits] {
            for (auto& cb : inits) cb(AdsInitStatus{true, "ok"});
        }).join();
    }

    // Needs at least one load. The reference may dangle once another load is added, because the
    // vector can reallocate.
    Load& LastLoad() { return loads.back(); }
    // The index must belong to an interstitial load, as a rewarded one has no such callback.
    std::shared_ptr<FakeInterstitial> AnswerInterstitial(size_t i) {
        auto ad = std::make_shared<FakeInterstitial>();
        loads.at(i).answered = true;
        loads.at(i).interstitial(ad, std::nullopt);
        return ad;
    }
    std::shared_ptr<FakeInterstitial> AnswerLastInterstitial() { return AnswerInterstitial(loads.size() - 1); }
    // Without a message the callback gets neither an ad nor an error, so the code under test has
    // to cope with both missing.
    void FailLoad(size_t i, std::optional<std::string> message) {
        loads.at(i).answered = true;
        std::optional<AdError> error;
        if (message) error = AdError{3, *message};
        if (loads.at(i).interstitial) loads.at(i).interstitial(nullptr, error);
        else loads.at(i).rewardedCb(nullptr, error);
    }
    std::shared_ptr<FakeRewarded> AnswerRewarded(size_t i) {
        auto ad = std::make_shared<FakeRewarded>();
        loads.at(i).answered = true;
        loads.at(i).rewardedCb(ad, std::nullopt);
        return ad;
    }
    // Counts answered and unanswered loads alike, so the number only grows.
    size_t InterstitialLoads() const {
        size_t n = 0;
        for (auto& l : loads) n += l.interstitial != nullptr;
        return n;
    }

    std::vector<std::string> calls;
    std::vector<std::function<void(const AdsInitStatus&)>> pendingInits;
    std::vector<Load> loads;
    bool eventsOnMainThread = false;
};

// Steps game time the way the frame loop does (1/60 s frames), draining the main-thread queue.
inline void AdvanceFrames(int frames) {
    // Time moves on before the drain, so queued work sees the new frame's time. The sum is kept as
    // a double and then narrowed, which limits rounding drift over many frames.
    for (int i = 0; i < frames; ++i) {
        Time::deltaTime = 1.0f / 60;
        Time::timeAsDouble += Time::deltaTime;
        Time::time = static_cast<float>(Time::timeAsDouble);
        ++Time::frameCount;
        MainThread::Drain();
    }
}
// Adding 0.5 rounds to the nearest frame: 2.5 seconds gives 150.5, cut to 150 frames.
inline void AdvanceSeconds(float seconds) { AdvanceFrames(static_cast<int>(seconds * 60 + 0.5f)); }
