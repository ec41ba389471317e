/*
 * Drives the ads adapter against a fake SDK that records each request and lets the test choose
 * when and how it is answered. A request goes from the provider to the fake, the test answers it
 * there, and the outcome is read from the provider's four events, the fake ad's own state and the
 * recent log. The initialisation answer takes effect only when the main-thread queue is drained,
 * so tests that need a working provider go through Initialised or Loaded first. Reload delays run
 * on game time, which the tests advance by hand.
 */
#include "services/GoogleAdsProvider.h"

#include <gtest/gtest.h>

#include "FakeAdsSdk.h"
#include "platform/Log.h"

using Tavvik::Services::GoogleAdsProvider;

namespace {

struct GoogleAdsProviderTest : ::testing::Test {
    // Shared with the provider, so the recorded loads can still be read after the provider has
    // been destroyed.
    std::shared_ptr<FakeAdsSdk> sdk = std::make_shared<FakeAdsSdk>();
    std::unique_ptr<GoogleAdsProvider> provider;
    int failed = 0, closed = 0, rewardedFailed = 0, rewardedClosed = 0;

    void SetUp() override {
        // Everything is rebuilt here, not just in the member initialisers, because one test calls
        // SetUp again for each of its cases. A fresh fake starts with empty call and load lists.
        sdk = std::make_shared<FakeAdsSdk>();
        failed = closed = rewardedFailed = rewardedClosed = 0;
        Time::Reset();
        MainThread::Reset();
        Log::SetQuiet(true);
        Log::ClearRecent();
        provider = std::make_unique<GoogleAdsProvider>(sdk);
        // The handlers capture this, which holds because TearDown destroys the provider while the
        // fixture still exists.
        provider->ON_INTERSTITIAL_FAILED.SubscribeStatic([this] { ++failed; });
        provider->ON_INTERSTITIAL_CLOSED.SubscribeStatic([this] { ++closed; });
        provider->ON_REWARDED_FAILED.SubscribeStatic([this] { ++rewardedFailed; });
        provider->ON_REWARDED_CLOSED.SubscribeStatic([this] { ++rewardedClosed; });
    }
    void TearDown() override {
        // The provider goes before the queue is cleared, so anything it might still post while
        // being destroyed is cleared too.
        provider.reset();
        MainThread::Reset();
        Log::SetQuiet(false);
    }
    // Init answered and handed to the main thread; the first interstitial load is pending.
    void Initialised() {
        provider->Init();
        sdk->CompleteInitOnWorker();
        MainThread::Drain();
    }
    // Answers the load that initialisation started and returns the fake ad, so a test can close
    // it, fail it or count its listeners.
    std::shared_ptr<FakeInterstitial> Loaded() {
        Initialised();
        return sdk->AnswerLastInterstitial();
    }
    // Counts recent entries that match the whole text at warning level. Each comparison adds 0 or
    // 1, so a message logged twice gives 2 and is told apart from one logged once.
    int Warnings(const std::string& text) {
        int n = 0;
        for (auto& e : Log::Recent()) n += e.level == LogLevel::Warning && e.text == text;
        return n;
    }
};

TEST_F(GoogleAdsProviderTest, InitialisationIsHandedToTheMainThreadThenLoadsTheFirstInterstitial) {
    provider->Init();
    EXPECT_FALSE(provider->IsProviderInited());
    EXPECT_FALSE(provider->IsInterstitialLoaded());

    sdk->CompleteInitOnWorker();
    EXPECT_FALSE(provider->IsProviderInited()) << "nothing changes until the main thread takes the answer";
    EXPECT_TRUE(sdk->loads.empty());

    MainThread::Drain();
    EXPECT_TRUE(provider->IsProviderInited());
    // The whole list is compared, so an extra SDK call or a changed order fails too: the first
    // load goes out before events are moved to the main thread.
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"Initialize", "LoadInterstitial", "EventsOnMainThread"}));
    EXPECT_EQ(sdk->LastLoad().adUnitId, GoogleAdsProvider::GetInterstitialKey());
    EXPECT_EQ(sdk->LastLoad().request.keywords, std::vector<std::string>{std::string(GoogleAdsProvider::kRequestKeyword)});
    EXPECT_FALSE(provider->IsInterstitialLoaded()) << "loading, not loaded";

    sdk->AnswerLastInterstitial();
    EXPECT_TRUE(provider->IsInterstitialLoaded());
}

TEST_F(GoogleAdsProviderTest, InitCalledAgainWhileInitialisingAsksTheSdkAgain) {
    provider->Init();
    provider->Init();
    // Neither request has been answered, so both are still pending: the provider passes the second
    // Init on and does not fold it into the first.
    EXPECT_EQ(sdk->pendingInits.size(), 2u);
}

TEST_F(GoogleAdsProviderTest, ClosedInterstitialRaisesClosedAtOnceAndReloadsTwoSecondsLater) {
    auto ad = Loaded();
    provider->ShowInterstitial();
    EXPECT_EQ(ad->shows, 1);
    const size_t loadsBefore = sdk->InterstitialLoads();

    ad->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(ad->destroyed);
    EXPECT_EQ(ad->Listeners(), 0);
    EXPECT_FALSE(provider->IsInterstitialLoaded());

    // The steps straddle the 2 s delay: 1.9 s is short of it, and 1.9 + 0.2 = 2.1 s is past it.
    AdvanceSeconds(1.9f);
    EXPECT_EQ(sdk->InterstitialLoads(), loadsBefore) << "the reload waits 2 s of game time";
    AdvanceSeconds(0.2f);
    EXPECT_EQ(sdk->InterstitialLoads(), loadsBefore + 1);
    // Another 3 s is longer than a whole delay, so a timer that repeated would show up as a
    // further load.
    AdvanceSeconds(3);
    EXPECT_EQ(sdk->InterstitialLoads(), loadsBefore + 1) << "exactly one reload";
    EXPECT_EQ(closed, 1);
}

TEST_F(GoogleAdsProviderTest, FailedLoadsRaiseFailedOnceWithTheirWarningAndAreNotRetried) {
    struct Case {
        std::optional<std::string> error;
        std::string warning;
    };
    // With an error text the warning is the fixed sentence, a space and that text. With none, the
    // sentence stands alone without a trailing space.
    for (const Case& c : {Case{"Network error: the device is offline.", "Interstitial is failed to load! Network error: the device is offline."},
                          Case{std::nullopt, "Interstitial is failed to load!"}}) {
        SCOPED_TRACE(c.warning);
        // Called by hand so that each case gets its own provider and counters. The framework's own
        // TearDown then runs once more on an empty provider pointer, which reset() accepts.
        SetUp();
        Initialised();
        // Index of the newest load. It needs at least one, since the size is unsigned and 0 - 1
        // would wrap; Initialised has just started it.
        sdk->FailLoad(sdk->loads.size() - 1, c.error);
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(Warnings(c.warning), 1);
        AdvanceSeconds(5);
        EXPECT_EQ(sdk->InterstitialLoads(), 1u) << "no retry unless asked";
        EXPECT_FALSE(provider->IsInterstitialLoaded());
        TearDown();
    }
}

TEST_F(GoogleAdsProviderTest, ShowWithoutAnInterstitialDoesNothing) {
    Initialised();
    provider->ShowInterstitial();
    provider->ShowRewarded();
    // No counter goes below zero, so a sum of 0 means that none of the four events was raised.
    EXPECT_EQ(failed + closed + rewardedFailed + rewardedClosed, 0);
    EXPECT_EQ(sdk->loads.size(), 1u);
}

TEST_F(GoogleAdsProviderTest, ShowFailureIsLoggedAndLeavesTheAdUntilTheNextLoad) {
    auto ad = Loaded();
    provider->ShowInterstitial();
    // A failed show raises the same event and uses the same warning prefix as a failed load, so a
    // listener cannot tell the two apart by the event alone.
    ad->FailShow("The ad has already been shown.");
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Warnings("Interstitial is failed to load! The ad has already been shown."), 1);
    EXPECT_FALSE(ad->destroyed);
    AdvanceSeconds(3);
    EXPECT_EQ(sdk->InterstitialLoads(), 1u) << "a show failure starts no load by itself";

    provider->PrepareInterstitial();
    EXPECT_TRUE(ad->destroyed) << "the next load replaces it";
    EXPECT_EQ(ad->Listeners(), 0);
}

TEST_F(GoogleAdsProviderTest, PrepareDestroysTheLoadedAdAndItNoLongerCounts) {
    auto first = Loaded();
    provider->PrepareInterstitial();
    EXPECT_TRUE(first->destroyed);
    EXPECT_EQ(first->Listeners(), 0);
    EXPECT_FALSE(provider->IsInterstitialLoaded());
    auto second = sdk->AnswerLastInterstitial();
    EXPECT_TRUE(provider->IsInterstitialLoaded());
    // The provider asks the ad each time instead of remembering that the load succeeded, so this
    // changes its answer without any event.
    second->canShow = false;
    EXPECT_FALSE(provider->IsInterstitialLoaded()) << "loaded means the SDK can show it";
}

TEST_F(GoogleAdsProviderTest, TwoLoadsInFlightKeepOnlyTheLaterAd) {
    Initialised();
    // Initialisation already started load 0, and this starts load 1 before either is answered.
    // Both ads arrive, and only the one from load 1 may be kept and shown.
    provider->PrepareInterstitial();
    auto older = sdk->AnswerInterstitial(0);
    auto newer = sdk->AnswerInterstitial(1);
    EXPECT_TRUE(older->destroyed);
    EXPECT_EQ(older->Listeners(), 0);
    provider->ShowInterstitial();
    EXPECT_EQ(newer->shows, 1);
    EXPECT_EQ(older->shows, 0);
}

TEST_F(GoogleAdsProviderTest, AnAdOnScreenStillReportsItsCloseAfterANewerLoadTookItsPlace) {
    auto shown = Loaded();
    provider->ShowInterstitial();
    // An ad that is loaded but not on screen is destroyed by this call. One on screen is left
    // alive with its close still wired, or the player's close would go unreported.
    provider->PrepareInterstitial();
    auto next = sdk->AnswerLastInterstitial();
    EXPECT_FALSE(shown->destroyed) << "it is still on screen";

    shown->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(shown->destroyed);
    EXPECT_FALSE(next->destroyed) << "closing the old ad leaves the newer one loaded";
    EXPECT_TRUE(provider->IsInterstitialLoaded());
}

TEST_F(GoogleAdsProviderTest, RewardedAdReportsCloseAndFailureAndReloadsAfterClose) {
    Initialised();
    provider->PrepareRewarded();
    EXPECT_EQ(sdk->LastLoad().adUnitId, GoogleAdsProvider::GetRewardedKey());
    // The interstitial load from initialisation is still unanswered in the same list, so the
    // rewarded load is addressed as the last entry.
    auto ad = sdk->AnswerRewarded(sdk->loads.size() - 1);
    EXPECT_TRUE(provider->IsRewardedLoaded());

    provider->ShowRewarded();
    // A fatal check, because the next line calls this callback.
    ASSERT_TRUE(ad->reward);
    ad->reward(AdReward{"coins", 1});
    ad->Pay();
    // One entry comes from the reward callback and one from Pay, which log the same text: 1 + 1 =
    // 2.
    EXPECT_EQ(Log::Count("Here user should get reward for RewardedAds! It's NULL for now"), 2);

    ad->Close();
    EXPECT_EQ(rewardedClosed, 1);
    EXPECT_TRUE(ad->destroyed);
    AdvanceSeconds(2.1f);
    // Checking the name of the last call shows that the reload asked for a rewarded ad and not for
    // an interstitial.
    EXPECT_EQ(sdk->calls.back(), "LoadRewarded");

    auto again = sdk->AnswerRewarded(sdk->loads.size() - 1);
    provider->ShowRewarded();
    again->FailShow("boom");
    EXPECT_EQ(rewardedFailed, 1);
    EXPECT_EQ(Warnings("Rewarded is failed to show! boom"), 1);

    provider->PrepareRewarded();
    sdk->FailLoad(sdk->loads.size() - 1, "No fill");
    // One from the failed show and one from the failed load. They share an event, but here the
    // warning texts differ: "failed to show" and "failed to load".
    EXPECT_EQ(rewardedFailed, 2);
    EXPECT_EQ(Warnings("Rewarded is failed to load! No fill"), 1);
    EXPECT_EQ(closed + failed, 0) << "rewarded events stay on their own channel";
}

TEST_F(GoogleAdsProviderTest, AnswersArrivingAfterTheAdapterIsGoneAreIgnored) {
    provider->Init();
    sdk->CompleteInitOnWorker();
    // The answer is already queued when the provider goes, so draining runs a callback whose
    // target no longer exists. It must notice that and start no load.
    provider.reset();
    MainThread::Drain();
    EXPECT_TRUE(sdk->loads.empty());
}

}  // namespace
