/*
 * Runs the local ad network in a headless world, frame by frame, to check that it answers like an
 * ad SDK: after a delay, with an error text when it refuses, and with events when a shown card is
 * closed. Game time moves only as frames are run, while worker threads need a separate wait. A
 * load succeeds only after initialisation, so tests call Initialise before LoadOne. The last test
 * puts the provider and the ads service on top and follows one interstitial from request to close
 * and reload.
 */
#include "platform/LocalAdNetwork.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/MainThreadPump.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "services/AdsService.h"
#include "services/GoogleAdsProvider.h"

namespace {

struct LocalAdNetworkTest : ::testing::Test {
    World world;
    std::shared_ptr<LocalAdNetwork> network = LocalAdNetwork::Create();
    int sceneTaps = 0;

    void SetUp() override {
        Time::Reset();
        MainThread::Reset();
        Log::SetQuiet(true);
        Log::ClearRecent();
        Resources::Locate("");
        Device::SetHeadless(true);
        // With 1 loads can succeed and with 0 they fail as offline, so the results do not depend
        // on the machine's own connection.
        Device::SetReachabilityOverride(1);
        world.SetScreenSize({1080, 2400});
        // Sits under the persistent root so that a scene load does not remove it. It hands queued
        // main-thread work over as frames run.
        world.PersistentRoot()->AddChild("Pump")->AddComponent<MainThreadPump>();
        // A scene with a full-screen button, to see whether the card lets taps through.
        world.RegisterScene(0, [this](World& w, Node* root) {
            Node* canvas = root->AddChild("Canvas");
            canvas->AddComponent<Canvas>()->Fit(w.ScreenSize());
            Node* b = canvas->AddChild("SceneButton");
            b->SetSize(canvas->Size());
            b->AddComponent<Button>()->onClick = [this] { ++sceneTaps; };
        });
        world.LoadSceneNow(0);
        // A fixed content language lets a test look for "_ru_" in the name of the chosen poster.
        network->contentLanguage = [] { return std::string("ru"); };
    }
    void TearDown() override {
        // Workers finish first, since one still running could post to the queue after it has been
        // reset.
        network->WaitForWorkers();
        MainThread::Reset();
        Device::SetReachabilityOverride(-1);
        Device::SetHeadless(false);
        Log::SetQuiet(false);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(1.0f / 60, {}, nullptr);
    }
    // Rounds to the nearest frame: 0.6 s gives 36 + 0.5, cut to 36 frames. Without the half, a
    // product just under 36 would lose a frame.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    // Press and release go in two successive frames, so each tap also moves game time on by 2/60
    // s.
    void Tap(Vector2 px) {
        world.RunFrame(1.0f / 60, {InputEvent{InputEvent::Type::Down, px}}, nullptr);
        world.RunFrame(1.0f / 60, {InputEvent{InputEvent::Type::Up, px}}, nullptr);
    }
    void TapNode(const std::string& name) {
        Node* n = world.FindActive(name);
        // A fatal check leaves only this helper: a missing node is recorded as a failure and
        // nothing is tapped, but the calling test goes on.
        ASSERT_NE(n, nullptr) << name;
        Tap(world.ScreenPointOf(n));
    }
    void Initialise() {
        network->Initialize([](const AdsInitStatus&) {});
        // The frames cover the start-up delay in game time. The worker then runs in real time,
        // which no number of frames can measure, so it is waited for separately.
        Seconds(0.6f);
        network->WaitForWorkers();
    }
    // The callback writes to locals by reference, so the answer has to arrive before this returns;
    // 1 s of frames is longer than the load delay. If no answer came, the result is null.
    std::shared_ptr<InterstitialAd> LoadOne() {
        std::shared_ptr<InterstitialAd> ad;
        std::optional<AdError> error;
        network->LoadInterstitial("unit", {}, [&](std::shared_ptr<InterstitialAd> a, std::optional<AdError> e) {
            ad = std::move(a);
            error = e;
        });
        Seconds(1);
        EXPECT_FALSE(error) << (error ? error->message : "");
        return ad;
    }
};

TEST_F(LocalAdNetworkTest, InitialisationAnswersFromAWorkerAfterReadingTheCatalogue) {
    std::thread::id answeredOn;
    int answers = 0;
    network->Initialize([&](const AdsInitStatus& s) {
        answeredOn = std::this_thread::get_id();
        answers += s.ready;
    });
    Frames(1);
    EXPECT_FALSE(network->Initialized()) << "initialisation takes a moment of game time";
    Seconds(0.6f);
    // The callback writes its locals from the worker, so they are read only after this wait.
    network->WaitForWorkers();
    EXPECT_EQ(answers, 1);
    EXPECT_NE(answeredOn, std::this_thread::get_id());
    EXPECT_EQ(network->CampaignCount(), 4u);
}

TEST_F(LocalAdNetworkTest, LoadsFailWithAMessageUntilInitialisedAndWhileOffline) {
    struct Case {
        bool initialise;
        int reachable;
        std::string unit;
        std::string message;
    };
    // Each case takes away one condition of a load that would succeed: initialisation, the
    // connection, then the ad unit id.
    for (const Case& c : {Case{false, 1, "unit", "The ad network is not initialised yet."},
                          Case{true, 0, "unit", "Network error: the device is offline."},
                          Case{true, 1, "", "Invalid request: the ad unit id is empty."}}) {
        network = LocalAdNetwork::Create();
        // Runs before the case's own reachability is applied, so the third case initialises under
        // the 0 left by the second: being offline stops loads, not initialisation.
        if (c.initialise) Initialise();
        Device::SetReachabilityOverride(c.reachable);
        std::optional<AdError> error;
        bool answered = false;
        network->LoadInterstitial(c.unit, {}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> e) {
            answered = true;
            error = e;
            EXPECT_EQ(ad, nullptr);
        });
        // Refusals take the same delayed path as loaded ads, with the answer falling between 0.5 s
        // and 1 s. A caller never gets it from inside the load call.
        Seconds(0.5f);
        EXPECT_FALSE(answered) << "a load answers after a short delay";
        Seconds(0.5f);
        ASSERT_TRUE(answered);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->message, c.message);
    }
}

TEST_F(LocalAdNetworkTest, ShownCardCoversTheSceneSurvivesASceneLoadAndClosesOnItsButton) {
    Initialise();
    auto ad = LoadOne();
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->CanShowAd());
    network->SetEventsOnMainThread(true);
    int closed = 0, failed = 0;
    ad->OnAdFullScreenContentClosed.SubscribeStatic([&] { ++closed; });
    ad->OnAdFullScreenContentFailed.SubscribeStatic([&](const AdError&) { ++failed; });

    // The middle of the 1080 x 2400 screen, which the scene's button covers and later the card.
    Tap({540, 1200});
    EXPECT_EQ(sceneTaps, 1) << "the scene takes taps before the card";
    ad->Show();
    Frames(1);
    LocalAdCard* card = network->ShownCard();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(ad->CanShowAd());
    EXPECT_EQ(card->GetNode()->GetComponent<Canvas>()->sortingOrder, LocalAdCard::kSortingOrder);
    EXPECT_NE(card->PosterSprite().find("_ru_900x2000"), std::string::npos) << card->PosterSprite();
    Tap({540, 1200});
    EXPECT_EQ(sceneTaps, 1) << "the card takes every tap meant for the scene";

    world.LoadSceneNow(0);
    Frames(1);
    ASSERT_NE(world.FindActive("AdCloseButton"), nullptr) << "the card stays up across a scene load";

    // A second Show of the same ad raises the failed event and leaves the first card up, as the
    // close button tapped below confirms.
    ad->Show();
    Frames(1);
    EXPECT_EQ(failed, 1) << "an ad is shown once";

    TapNode("AdCloseButton");
    Frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(world.FindActive("AdCloseButton"), nullptr);
    EXPECT_EQ(network->ShownCard(), nullptr);
    Tap({540, 1200});
    // One tap before the card and one after it closed make 2; the tap made while the card was up
    // is not among them. The reloaded scene's button counts in the same field.
    EXPECT_EQ(sceneTaps, 2);
}

TEST_F(LocalAdNetworkTest, TappingThePosterOpensTheStorePage) {
    Initialise();
    // Fixes the choice at index 2 of the four campaigns, so the link to expect is known. It is set
    // before the load, to be in place whenever the choice is made.
    network->pickCampaign = [](size_t) { return size_t{2}; };
    auto ad = LoadOne();
    ad->Show();
    Frames(1);
    // Cleared after the card is up, so the link entry can only come from the tap.
    Log::ClearRecent();
    TapNode("AdPoster");
    EXPECT_TRUE(Log::Contains("Open link: https://tavvik.app/apps/pemmet"));
    EXPECT_NE(network->ShownCard(), nullptr) << "the card stays until it is closed";
}

TEST_F(LocalAdNetworkTest, AdPolicyOverTheLocalNetworkShowsAnInterstitialAndHearsItsClose) {
    auto provider = std::make_shared<Tavvik::Services::GoogleAdsProvider>(network);
    Tavvik::Services::AdsService service(provider);
    service.Init();
    Seconds(0.6f);
    network->WaitForWorkers();
    Frames(1);  // the answer reaches the main thread; the first load starts
    EXPECT_TRUE(provider->IsProviderInited());
    EXPECT_TRUE(network->EventsOnMainThread());
    Seconds(1);
    ASSERT_TRUE(provider->IsInterstitialLoaded());

    int successes = 0, failures = 0;
    // True says only that the request was taken up. The outcome comes through the two callbacks
    // and is checked after the card has closed.
    ASSERT_TRUE(service.TryShowInterstitialAds(100, [&] { ++successes; }, [&] { ++failures; }));
    Frames(1);
    TapNode("AdCloseButton");
    Frames(2);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    // Covers the provider's 2 s wait after a close and the load's own delay of up to 1 s, about 3
    // s together, with some to spare.
    Seconds(3.5f);
    EXPECT_TRUE(provider->IsInterstitialLoaded()) << "a new interstitial is ready for the next request";
}

}  // namespace
