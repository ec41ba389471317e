#include "model/SceneIndex.h"
#include "services/ServiceWiring.h"

#include <gtest/gtest.h>

#include "FakeAdsSdk.h"
#include "audio/IVibrationService.h"
#include "layouts/ServicesLayout.h"
#include "platform/AnalyticsSdk.h"
#include "platform/Container.h"
#include "platform/Injectable.h"
#include "platform/Log.h"
#include "platform/MainThreadPump.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "services/BannerModule.h"
#include "services/IAdsProvider.h"
#include "services/IAdsService.h"

using Tavvik::Services::IAdsProvider;
using Tavvik::Services::IAdsService;

namespace {

// Stands for the screen components that receive services (GameAction takes these three).
struct Receiver : ComponentT<Receiver>, IInjectable {
    std::shared_ptr<IVibrationService> vibration;
    std::shared_ptr<IAdsProvider> provider;
    std::shared_ptr<IAdsService> ads;
    // Taken from the awake flag inside Construct, so it stays false both when injection never
    // happened and when it came after Awake.
    bool constructedBeforeAwake = false;
    bool awake = false;
    void Construct(std::shared_ptr<IVibrationService> v, std::shared_ptr<IAdsProvider> p, std::shared_ptr<IAdsService> a) {
        vibration = std::move(v);
        provider = std::move(p);
        ads = std::move(a);
        constructedBeforeAwake = !awake;
    }
    void InjectFrom(Container& c) override {
        Construct(c.Resolve<IVibrationService>(), c.Resolve<IAdsProvider>(), c.Resolve<IAdsService>());
    }
    void Awake() override { awake = true; }
};

// The dependency check takes its callback and never calls it, so whatever waits for that answer
// does not run in these tests.
class QuietAnalytics : public AnalyticsSdk {
public:
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)>) override {}
    void SetAnalyticsCollectionEnabled(bool) override {}
    bool AnalyticsCollectionEnabled() const override { return false; }
};

struct ServiceWiringTest : ::testing::Test {
    std::shared_ptr<FakeAdsSdk> sdk = std::make_shared<FakeAdsSdk>();
    Container container;
    std::unique_ptr<World> world;

    void SetUp() override {
        Log::SetQuiet(true);
        MainThread::Reset();
        Resources::Locate("");
        // Both SDKs are put in place before InstallServices, so that the services find these and
        // not the platform's own.
        AdsSdk::Install(sdk);
        AnalyticsSdk::Install(std::make_shared<QuietAnalytics>());
        world = std::make_unique<World>();
        InstallServices(*world, container);
        // The tests load these scenes as SceneIndex::MainMenu and SceneIndex::GameField, so 0 and
        // 2 must stay equal to those constants.
        world->RegisterScene(0, [](World&, Node* root) { BuildStartupServices(root); });
        world->RegisterScene(2, [](World&, Node* root) {
            root->AddChild("GameAction")->AddComponent<Receiver>();
            Node* hidden = root->AddChild("Panel");
            // Puts the second receiver under an inactive parent, to show that injection does not
            // skip nodes that are switched off.
            hidden->SetActive(false);
            hidden->AddChild("Congratulation")->AddComponent<Receiver>();
        });
    }
    void TearDown() override {
        // Taken down in the reverse order of building: the components hold services from the
        // container, so the world goes before the container is cleared.
        world.reset();
        container.Clear();
        AdsSdk::Install(nullptr);
        AnalyticsSdk::Install(nullptr);
        MainThread::Reset();
        Log::SetQuiet(false);
    }
    void Frame() { world->RunFrame(1.0f / 60, {}, nullptr); }
    // The true includes inactive nodes, without which the receiver under the hidden panel would be
    // missed. The scene owns the components, so the pointers are good only until the next scene
    // load.
    std::vector<Receiver*> Receivers() {
        std::vector<Receiver*> out;
        world->SceneRoot()->GetComponentsInChildren(out, true);
        return out;
    }
};

TEST_F(ServiceWiringTest, EntryPointStartsTheAdServiceOnTheFirstFrame) {
    world->LoadSceneNow(SceneIndex::MainMenu);
    EXPECT_TRUE(sdk->calls.empty()) << "Construct only stores; the work waits for Start";
    Frame();
    // The fake has not answered yet, so the request stands alone; a load would follow only after
    // the answer.
    EXPECT_EQ(sdk->calls, std::vector<std::string>{"Initialize"});
    EXPECT_NE(BannerModule::Instance(), nullptr);
    EXPECT_EQ(world->PersistentRoot()->FindChild("MainThreadPump")->GetComponent<MainThreadPump>() != nullptr, true);
}

TEST_F(ServiceWiringTest, EveryLoadOfAScreenGetsTheSameInstancesAndTheInitialisedAdService) {
    world->LoadSceneNow(SceneIndex::MainMenu);
    Frame();
    // Only queues the answer. The provider counts as initialised after the next frame, so
    // resolving and checking it come after that.
    sdk->CompleteInitOnWorker();
    Frame();  // the pump hands the answer to the adapter
    auto ads = container.Resolve<IAdsService>();
    auto provider = container.Resolve<IAdsProvider>();
    ASSERT_TRUE(provider->IsProviderInited());

    std::vector<Receiver*> seen;
    // Each load builds new receivers, but they are compared with pointers resolved once before the
    // loop, so a service created anew by a reload would be caught.
    for (int load = 0; load < 2; ++load) {
        world->LoadSceneNow(SceneIndex::GameField);
        for (Receiver* r : Receivers()) {
            EXPECT_TRUE(r->constructedBeforeAwake) << r->GetNode()->Name();
            EXPECT_EQ(r->ads, ads);
            EXPECT_EQ(r->provider, provider);
            ASSERT_NE(r->vibration, nullptr);
            EXPECT_EQ(r->vibration, container.Resolve<IVibrationService>());
        }
        EXPECT_EQ(Receivers().size(), 2u) << "inactive components are served too";
    }
    // The single request was answered above, which emptied the list. A second Initialize would be
    // added to it and stay there unanswered.
    EXPECT_EQ(sdk->pendingInits.size(), 0u) << "later screens start no second initialisation";
}

}  // namespace
