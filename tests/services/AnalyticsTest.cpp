/*
 * Checks how the analytics component handles a dependency check that answers later, and how the
 * desktop implementation judges its data folder. A frame starts the component, the fake keeps the
 * callback, Answer runs it on a worker thread, and MainThread::Drain lets the result take effect.
 * Failures are observed through the recent log entries.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "model/TempFolder.h"
#include "platform/LocalAnalytics.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/World.h"
#include "services/GoogleAnaliticsBase.h"

namespace {

// Answers the dependency check from a worker thread when the test says so.
class FakeAnalytics : public AnalyticsSdk {
public:
    // Holds one callback only: a second check would replace the first.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) override { pending = std::move(onDone); }
    // Counting the calls lets a test tell collection that was never touched from collection that
    // was set to off.
    void SetAnalyticsCollectionEnabled(bool on) override {
        enabled = on;
        ++switches;
    }
    bool AnalyticsCollectionEnabled() const override { return enabled; }
    // Needs a pending check, since calling an empty std::function on the worker would end the
    // process. The join keeps `cb` and `status` alive for the thread and guarantees that the
    // callback has returned before the test goes on.
    void Answer(DependencyStatus status) {
        auto cb = std::move(pending);
        std::thread([&] { cb(status); }).join();
    }
    std::function<void(DependencyStatus)> pending;
    bool enabled = false;
    int switches = 0;
};

struct AnalyticsTest : ::testing::Test {
    World world;
    std::shared_ptr<FakeAnalytics> sdk = std::make_shared<FakeAnalytics>();

    void SetUp() override {
        MainThread::Reset();
        Log::SetQuiet(true);
        Log::ClearRecent();
    }
    void TearDown() override {
        MainThread::Reset();
        Log::SetQuiet(false);
    }
    // Passes whichever fake `sdk` holds at the time, so a test that wants a new one must replace
    // it before calling this.
    GoogleAnaliticsBase* Started() {
        auto* c = world.SceneRoot()->AddChild("Analytics")->AddComponent<GoogleAnaliticsBase>(sdk);
        world.RunFrame(1.0f / 60, {}, nullptr);  // Start
        EXPECT_TRUE(sdk->pending) << "the check was asked for when the component started";
        return c;
    }
    int Errors() const {
        int n = 0;
        for (auto& e : Log::Recent()) n += e.level == LogLevel::Error;
        return n;
    }
};

TEST_F(AnalyticsTest, AvailableDependenciesSwitchCollectionOnOnTheMainThread) {
    auto* c = Started();
    // The starting value equals one of the failure results, so the status alone can't show that a
    // check has failed; the failure test also looks at the log.
    EXPECT_EQ(c->dependencyStatus, DependencyStatus::UnavailableOther);
    sdk->Answer(DependencyStatus::Available);
    EXPECT_FALSE(sdk->enabled) << "the answer waits for the main thread";
    MainThread::Drain();
    EXPECT_EQ(c->dependencyStatus, DependencyStatus::Available);
    EXPECT_TRUE(sdk->enabled);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(AnalyticsTest, FailedCheckLogsExactlyOneErrorLineAndLeavesCollectionAlone) {
    struct Case {
        DependencyStatus status;
        const char* line;
    };
    for (Case c : {Case{DependencyStatus::UnavailableOther, "Could not resolve all Firebase dependencies:UnavailableOther"},
                   Case{DependencyStatus::UnavailablePermission,
                        "Could not resolve all Firebase dependencies:UnavailablePermission"}}) {
        // Earlier components stay in the world, so a cleared log and a new fake are needed for the
        // counts to cover this case alone.
        Log::ClearRecent();
        sdk = std::make_shared<FakeAnalytics>();
        auto* comp = Started();
        sdk->Answer(c.status);
        MainThread::Drain();
        EXPECT_EQ(comp->dependencyStatus, c.status);
        EXPECT_EQ(Errors(), 1);
        EXPECT_EQ(Log::Count(c.line), 1);
        EXPECT_EQ(sdk->switches, 0);
    }
}

TEST_F(AnalyticsTest, AnAnswerAfterTheComponentIsGoneIsDropped) {
    auto* c = Started();
    Node::Destroy(c->GetNode());
    world.RunFrame(1.0f / 60, {}, nullptr);
    // A failing status is used because it would leave an error line if the dead component still
    // handled it.
    sdk->Answer(DependencyStatus::UnavailableOther);
    MainThread::Drain();
    EXPECT_EQ(Errors(), 0);
}

TEST_F(AnalyticsTest, DesktopCheckNeedsAWritableDataFolder) {
    TempFolder tmp;
    EXPECT_EQ(LocalAnalytics::CheckFolder(tmp.Path()), DependencyStatus::Available);
    // Missing folders are created during the check, nested ones included.
    EXPECT_EQ(LocalAnalytics::CheckFolder(tmp.Path() + "/made/on/demand"), DependencyStatus::Available);
    tmp.Write("plain-file", "x");
    EXPECT_EQ(LocalAnalytics::CheckFolder(tmp.File("plain-file")), DependencyStatus::UnavailableMissing);
    EXPECT_EQ(LocalAnalytics::CheckFolder(""), DependencyStatus::UnavailableOther);

    LocalAnalytics analytics([&] { return tmp.Path(); });
    std::optional<DependencyStatus> heard;
    analytics.CheckAndFixDependenciesAsync([&](DependencyStatus s) { heard = s; });
    // The callback writes to the local `heard`, so the test must wait before reading it or leaving
    // the scope.
    analytics.WaitForChecks();
    EXPECT_EQ(heard, DependencyStatus::Available);
    EXPECT_FALSE(analytics.AnalyticsCollectionEnabled());
    analytics.SetAnalyticsCollectionEnabled(true);
    EXPECT_TRUE(analytics.AnalyticsCollectionEnabled());
    // The two entries are "made" and "plain-file"; the iterator doesn't descend into subfolders.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.Path()), {}), 2) << "the check leaves no file behind";
}

}  // namespace
