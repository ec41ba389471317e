#pragma once
// Desktop analytics: nothing is collected, stored or sent. The dependency check makes sure the
// folder the SDK would keep its data in exists and can be written, on a worker thread, and the
// collection switch is kept in memory.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/AnalyticsSdk.h"

class LocalAnalytics : public AnalyticsSdk {
public:
    // `dataFolder` names the folder to check when the check starts; the persistent data folder
    // if unset.
    explicit LocalAnalytics(std::function<std::string()> dataFolder = nullptr);
    ~LocalAnalytics() override;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    bool AnalyticsCollectionEnabled() const override { return enabled_; }

    // Blocks until every running check has answered (tests, shutdown).
    void WaitForChecks();
    static DependencyStatus CheckFolder(const std::string& folder);

private:
    std::function<std::string()> dataFolder_;
    std::atomic<bool> enabled_{false};
    std::mutex mutex_;
    std::vector<std::thread> workers_;
};
