#pragma once
// The analytics SDK as the game calls it: an asynchronous check (and repair, where it can) of
// what the SDK needs on the device, and the switch for its automatic collection. The phone
// builds would sit on the analytics service's own SDK; on desktop LocalAnalytics stands in and
// collects and sends nothing. Tests install a fake.
#include <functional>
#include <memory>
#include <string>

// Result of the dependency check; 0 means the SDK can run.
enum class DependencyStatus {
    Available = 0,
    UnavailableMissing = 3,     // what the SDK needs is not there
    UnavailablePermission = 4,  // it is there but may not be used
    UnavailableOther = 7,
};

std::string DependencyStatusName(DependencyStatus status);

class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;
    // Returns at once; onDone may run on a worker thread.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual bool AnalyticsCollectionEnabled() const = 0;

    // The SDK of this build (LocalAnalytics unless something else was installed).
    static std::shared_ptr<AnalyticsSdk> Shared();
    static void Install(std::shared_ptr<AnalyticsSdk> sdk);
};
