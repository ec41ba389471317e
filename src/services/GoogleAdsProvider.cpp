/*
 * Drives each ad through load, show, close and reload on top of the SDK. A load's answer
 * subscribes handlers on the new ad and stores it in HeldAds as current; showing marks it, and its
 * closed handler destroys it, schedules the next load and raises the event. Interstitial and
 * rewarded ads follow the same path with separate HeldAds. Callbacks that use the adapter are
 * wrapped in Guarded, so they do nothing once it is gone.
 */
#include "services/GoogleAdsProvider.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#include "platform/Log.h"
#include "platform/MainThread.h"

namespace Tavvik::Services {

namespace {
constexpr const char* kRewardLine = "Here user should get reward for RewardedAds! It's NULL for now";

#if defined(__APPLE__) && TARGET_OS_IPHONE
constexpr bool kIOS = true;
#else
constexpr bool kIOS = false;
#endif

// Runs fn only while the adapter lives (SDK callbacks may outlast it in tests and at shutdown).
template <class Fn>
auto Guarded(std::weak_ptr<const void> life, Fn fn) {
    // The token is held weakly: it tells whether the adapter still exists but does not keep it
    // alive.
    return [life = std::move(life), fn = std::move(fn)](auto&&... args) {
        if (!life.expired()) fn(std::forward<decltype(args)>(args)...);
    };
}
}  // namespace

GoogleAdsProvider::GoogleAdsProvider() : GoogleAdsProvider(AdsSdk::Shared()) {}

GoogleAdsProvider::GoogleAdsProvider(std::shared_ptr<AdsSdk> sdk) : sdk_(std::move(sdk)) {}

GoogleAdsProvider::~GoogleAdsProvider() {
    // Killing the token first turns callbacks still queued, or raised during the teardown, into
    // no-ops before the ads are destroyed.
    life_.Kill();
    interstitial.DestroyAll();
    rewarded.DestroyAll();
}

std::string GoogleAdsProvider::GetInterstitialKey() {
    return std::string(kIOS ? kInterstitialIdIOS : kInterstitialIdAndroid);
}
std::string GoogleAdsProvider::GetRewardedKey() { return std::string(kIOS ? kRewardedIdIOS : kRewardedIdAndroid); }

// Holding an ad is not enough: one that can no longer be shown counts as not loaded.
bool GoogleAdsProvider::IsInterstitialLoaded() const { return interstitial.Current() && interstitial.Current()->CanShowAd(); }
bool GoogleAdsProvider::IsRewardedLoaded() const { return rewarded.Current() && rewarded.Current()->CanShowAd(); }

AdRequest GoogleAdsProvider::BuildRequest() const { return AdRequest{{std::string(kRequestKeyword)}}; }

void GoogleAdsProvider::Init() {
    // Without an SDK the adapter stays uninitialised, and later load requests return without
    // raising an event.
    if (!sdk_) return;
    // The SDK may answer on a worker thread; the adapter's state is only touched on the main
    // thread, so the answer is handed over first.
    auto life = Life();
    // The token is taken before the call, so the SDK's thread only copies it and the pointer; this
    // is not dereferenced until Guarded has checked the token on the main thread.
    sdk_->Initialize([this, life](const AdsInitStatus&) {
        MainThread::Post(Guarded(life, [this] {
            isProviderInited_ = true;
            // Only an interstitial is requested here; the first rewarded ad waits for
            // PrepareRewarded.
            LoadGoogleInterstitialAds();
            sdk_->SetEventsOnMainThread(true);
        }));
    });
}

void GoogleAdsProvider::ShowInterstitial() {
    InterstitialAd* ad = interstitial.Current();
    // With no current ad the call ends silently, with neither a closed nor a failed event, so
    // check IsInterstitialLoaded first.
    if (!ad) return;
    // Marked before Show, so that a failure raised inside Show finds the mark and can clear it.
    // While it is set, a newer load takes the ad's place without destroying it.
    interstitial.MarkShown(ad);
    ad->Show();
}

void GoogleAdsProvider::ShowRewarded() {
    RewardedAd* ad = rewarded.Current();
    if (!ad) return;
    rewarded.MarkShown(ad);
    // Earning the reward only writes a log line; listeners hear of the ad through the closed and
    // failed events.
    ad->Show([](const AdReward&) { Log::Info(kRewardLine); });
}

void GoogleAdsProvider::LoadGoogleInterstitialAds() {
    if (!sdk_) return;
    // The current ad is given up before the new one is requested, so after a failed load there is
    // no older ad to fall back on.
    interstitial.DropCurrent();
    sdk_->LoadInterstitial(GetInterstitialKey(), BuildRequest(),
                           Guarded(Life(), [this](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
                               OnInterstitialLoaded(std::move(ad), error);
                           }));
}

void GoogleAdsProvider::OnInterstitialLoaded(std::shared_ptr<InterstitialAd> ad, const std::optional<AdError>& error) {
    if (error) {
        Log::Warning("Interstitial is failed to load! " + error->message);
        ON_INTERSTITIAL_FAILED.Raise();
        return;
    }
    if (!ad) {
        Log::Warning("Interstitial is failed to load!");
        ON_INTERSTITIAL_FAILED.Raise();
        return;
    }
    // The handlers capture a raw pointer because a shared_ptr stored in the ad's own event would
    // keep the ad alive in a cycle. The pointer also tells ads apart: if A is on screen and B has
    // become current, A's closing destroys A and leaves B in place.
    InterstitialAd* which = ad.get();
    auto life = Life();
    int closedId =
        ad->OnAdFullScreenContentClosed.SubscribeStatic(Guarded(life, [this, which] { InterstitialClosedHandler(which); }));
    int failedId = ad->OnAdFullScreenContentFailed.SubscribeStatic(
        Guarded(life, [this, which](const AdError& e) { InterstitialFailedHandler(which, e); }));
    // With two loads in flight the later answer replaces the earlier ad.
    interstitial.SetCurrent(std::move(ad), closedId, failedId);
}

void GoogleAdsProvider::InterstitialClosedHandler(InterstitialAd* which) {
    interstitial.Destroy(which);
    LoadInterstetialWithDelay(kReloadDelaySeconds);
    // Raised last, so listeners find the closed ad gone and the reload already scheduled.
    ON_INTERSTITIAL_CLOSED.Raise();
}

void GoogleAdsProvider::InterstitialFailedHandler(InterstitialAd* which, const AdError& error) {
    Log::Warning("Interstitial is failed to load! " + error.message);
    // Not destroyed or reloaded here: the ad service asks for the next load.
    interstitial.ShowFailed(which);
    ON_INTERSTITIAL_FAILED.Raise();
}

void GoogleAdsProvider::LoadGoogleRewardedAds() {
    if (!sdk_) return;
    rewarded.DropCurrent();
    sdk_->LoadRewarded(GetRewardedKey(), BuildRequest(),
                       Guarded(Life(), [this](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
                           OnRewardedLoaded(std::move(ad), error);
                       }));
}

void GoogleAdsProvider::OnRewardedLoaded(std::shared_ptr<RewardedAd> ad, const std::optional<AdError>& error) {
    if (error || !ad) {
        Log::Warning(error ? "Rewarded is failed to load! " + error->message : std::string("Rewarded is failed to load!"));
        ON_REWARDED_FAILED.Raise();
        return;
    }
    RewardedAd* which = ad.get();
    auto life = Life();
    int failedId = ad->OnAdFullScreenContentFailed.SubscribeStatic(
        Guarded(life, [this, which](const AdError& e) { RewardedFailedHandler(which, e); }));
    int closedId =
        ad->OnAdFullScreenContentClosed.SubscribeStatic(Guarded(life, [this, which] { RewardedClosedHandler(which); }));
    // Needs no Guarded, since it touches nothing of the adapter.
    int paidId = ad->OnAdPaid.SubscribeStatic([](const AdValue&) { Log::Info(kRewardLine); });
    // Passing paidId lets HeldAds detach the paid handler too; interstitials leave it at 0, which
    // means there is none.
    rewarded.SetCurrent(std::move(ad), closedId, failedId, paidId);
}

void GoogleAdsProvider::RewardedClosedHandler(RewardedAd* which) {
    rewarded.Destroy(which);
    LoadRewardedWithDelay(kReloadDelaySeconds);
    ON_REWARDED_CLOSED.Raise();
}

void GoogleAdsProvider::RewardedFailedHandler(RewardedAd* which, const AdError& error) {
    Log::Warning("Rewarded is failed to show! " + error.message);
    // Clears the shown mark: a still current ad can be tried again, and the next load may then
    // destroy it. An ad that has already lost its place is destroyed at once.
    rewarded.ShowFailed(which);
    ON_REWARDED_FAILED.Raise();
}

void GoogleAdsProvider::LoadInterstetialWithDelay(int delay) {
    // The delayed load replaces whatever is current when the time is up, including an ad that
    // arrived during the wait, unless that ad is on screen.
    MainThread::After(static_cast<float>(delay), Guarded(Life(), [this] { LoadGoogleInterstitialAds(); }));
}

void GoogleAdsProvider::LoadRewardedWithDelay(int delay) {
    MainThread::After(static_cast<float>(delay), Guarded(Life(), [this] { LoadGoogleRewardedAds(); }));
}

}  // namespace Tavvik::Services
