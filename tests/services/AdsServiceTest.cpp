/*
 * Checks when the ad service agrees to show an ad and which callback ends the request. Requests go
 * through the real adapter into FakeAdsSdk, which stores loads until the test answers them. The
 * usual order is Init, completion on a worker, a drain of the main-thread queue, an answered load,
 * a request, and then a close or failure raised on the ad.
 */
#include "services/AdsService.h"

#include <gtest/gtest.h>

#include <deque>

#include "FakeAdsSdk.h"
#include "platform/Log.h"
#include "services/GoogleAdsProvider.h"

using Tavvik::Services::AdsService;
using Tavvik::Services::GoogleAdsProvider;

namespace {

// The ad policy over the real adapter and a fake SDK; the random draws are scripted.
struct AdsServiceTest : ::testing::Test {
    std::shared_ptr<FakeAdsSdk> sdk = std::make_shared<FakeAdsSdk>();
    std::shared_ptr<GoogleAdsProvider> provider = std::make_shared<GoogleAdsProvider>(sdk);
    // Each draw takes the front value. An empty script gives 50, which is why Request(100) passes
    // without one.
    std::deque<int> draws;
    int randomsMade = 0;
    std::unique_ptr<AdsService> service;
    int successes = 0, failures = 0;

    // Rebuilds everything, because one test calls TearDown and SetUp again for each of its cases.
    // `draws` is not cleared here, so that test assigns it afterwards.
    void SetUp() override {
        sdk = std::make_shared<FakeAdsSdk>();
        provider = std::make_shared<GoogleAdsProvider>(sdk);
        successes = failures = randomsMade = 0;
        Time::Reset();
        MainThread::Reset();
        Log::SetQuiet(true);
        service = std::make_unique<AdsService>(provider, [this] {
            ++randomsMade;
            return AdsService::UniformInt([this](int lo, int hi) {
                EXPECT_EQ(lo, 1);
                EXPECT_EQ(hi, 100);
                int v = draws.empty() ? 50 : draws.front();
                if (!draws.empty()) draws.pop_front();
                return v;
            });
        });
    }
    // The service goes before the provider it was given, and the queue is reset once both pointers
    // are released.
    void TearDown() override {
        service.reset();
        provider.reset();
        MainThread::Reset();
        Log::SetQuiet(false);
    }
    // The completion arrives on a worker thread and its effects wait in the main-thread queue, so
    // without Drain no interstitial load would have been started yet.
    void InitAndAnswer() {
        service->Init();
        sdk->CompleteInitOnWorker();
        MainThread::Drain();
    }
    // Relies on finished initialisation having asked for an interstitial by itself: that load is
    // the one answered here.
    std::shared_ptr<FakeInterstitial> Ready() {
        InitAndAnswer();
        return sdk->AnswerLastInterstitial();
    }
    bool Request(int probability) {
        return service->TryShowInterstitialAds(probability, [this] { ++successes; }, [this] { ++failures; });
    }
};

// Even the lowest possible draw, 1, must not pass a probability of 0.
TEST_F(AdsServiceTest, ProbabilityZeroRefusesAndStartsNoLoadEvenWithAnAdReady) {
    auto ad = Ready();
    const size_t loads = sdk->loads.size();
    draws = {1};
    EXPECT_FALSE(Request(0));
    EXPECT_EQ(sdk->loads.size(), loads);
    EXPECT_EQ(ad->shows, 0);
}

// The ad is shown when the draw is at most the probability: 30 against 30 shows, 31 against 30
// doesn't. Values outside 0 to 100 need no special handling: 150 accepts a draw of 100, and -5
// refuses a draw of 1.
TEST_F(AdsServiceTest, DrawIsComparedWithTheProbabilityAsAPercentage) {
    struct Case {
        int probability, draw;
        bool shown;
    };
    for (Case c : {Case{30, 30, true}, Case{30, 31, false}, Case{100, 100, true}, Case{150, 100, true},
                   Case{1, 1, true}, Case{-5, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.probability << " vs " << c.draw);
        TearDown();
        SetUp();
        auto ad = Ready();
        draws = {c.draw};
        EXPECT_EQ(Request(c.probability), c.shown);
        EXPECT_EQ(ad->shows, c.shown ? 1 : 0);
    }
}

// The two pending initialisations are the one from Init and the one from the refused request.
// Completing both must not revive that request, so the counters stay at zero.
TEST_F(AdsServiceTest, RequestBeforeInitialisationCompletesIsRefusedSilentlyThenWorks) {
    service->Init();
    EXPECT_FALSE(Request(100));
    EXPECT_EQ(sdk->pendingInits.size(), 2u) << "the refused request asks the adapter to initialise again";
    sdk->CompleteInitOnWorker();
    MainThread::Drain();
    EXPECT_EQ(successes + failures, 0);

    auto ad = sdk->AnswerLastInterstitial();
    EXPECT_TRUE(Request(100));
    EXPECT_EQ(ad->shows, 1);
    EXPECT_EQ(successes + failures, 0) << "nothing until the ad closes";
}

TEST_F(AdsServiceTest, NoAdReadyStartsALoadAndRefuses) {
    InitAndAnswer();
    // Load 0 is the one started by initialisation. Failing it leaves no ad, so the request has to
    // start load number two.
    sdk->FailLoad(0, "offline");
    EXPECT_FALSE(Request(100));
    EXPECT_EQ(sdk->InterstitialLoads(), 2u);
    EXPECT_EQ(successes + failures, 0) << "a refused request never calls back";
}

TEST_F(AdsServiceTest, ClosedAdCallsSuccessOnceAndALaterFailureIsNotItsBusiness) {
    auto ad = Ready();
    size_t loadsAtSuccess = 0;
    // The success callback notes the load count at the moment it runs, which proves the order: the
    // new load comes first, then the callback.
    ASSERT_TRUE(service->TryShowInterstitialAds(
        100, [&] { ++successes; loadsAtSuccess = sdk->InterstitialLoads(); }, [&] { ++failures; }));
    const size_t loadsBefore = sdk->InterstitialLoads();
    ad->Close();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(loadsAtSuccess, loadsBefore + 1) << "a new interstitial is asked for before the callback";

    // If the fail handler of the finished request were still subscribed, one of these load
    // failures could raise `failures`.
    sdk->FailLoad(sdk->loads.size() - 1, "no fill");
    AdvanceSeconds(2.5f);
    sdk->FailLoad(sdk->loads.size() - 1, "no fill");
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
}

TEST_F(AdsServiceTest, FailedAdCallsFailOnceAndALaterCloseIsNotItsBusiness) {
    auto ad = Ready();
    ASSERT_TRUE(Request(100));
    ad->FailShow("could not present");
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(ad->destroyed) << "the service asked for a new interstitial, which replaced it";

    auto next = sdk->AnswerLastInterstitial();
    bool laterSucceeded = false;
    // The second request brings its own success callback and no fail callback, so a change in the
    // shared counters could only come from handlers of the first request.
    ASSERT_TRUE(service->TryShowInterstitialAds(100, [&] { laterSucceeded = true; }, nullptr));
    next->Close();
    EXPECT_TRUE(laterSucceeded);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 1);
}

TEST_F(AdsServiceTest, AbsentCallbacksAreAllowed) {
    auto ad = Ready();
    ASSERT_TRUE(service->TryShowInterstitialAds(100, nullptr, nullptr));
    ad->Close();
    EXPECT_EQ(provider->ON_INTERSTITIAL_CLOSED.Count(), 0) << "both one-shot handlers are gone";
    EXPECT_EQ(provider->ON_INTERSTITIAL_FAILED.Count(), 0);
}

// The first Init and this one each obtain a random source, hence 2, while the adapter is asked to
// initialise only the first time.
TEST_F(AdsServiceTest, InitRenewsTheRandomSourceAndStartsNothingOnceInitialised) {
    InitAndAnswer();
    service->Init();
    EXPECT_EQ(randomsMade, 2);
    EXPECT_TRUE(sdk->pendingInits.empty()) << "an initialised adapter is not initialised again";
}

TEST_F(AdsServiceTest, RewardedAdEndsInOneCallbackAndAsksForAnInterstitial) {
    InitAndAnswer();
    service->ShowRewardedAds([&] { ++successes; }, [&] { ++failures; });
    // The single load is the interstitial from initialisation.
    EXPECT_EQ(sdk->loads.size(), 1u) << "nothing is loaded on the rewarded path";

    // A rewarded ad has to be prepared explicitly, which makes its load the last one in the list.
    provider->PrepareRewarded();
    auto ad = sdk->AnswerRewarded(sdk->loads.size() - 1);
    service->ShowRewardedAds([&] { ++successes; }, [&] { ++failures; });
    EXPECT_EQ(ad->shows, 1);
    const size_t interstitialLoads = sdk->InterstitialLoads();
    // The fake's reward callback is never invoked here, so closing the ad is enough for success.
    // The counters also cover the earlier call made without an ad, which must add nothing.
    ad->Close();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(sdk->InterstitialLoads(), interstitialLoads + 1);
}

}  // namespace
