#include "services/GoogleAnaliticsBase.h"

#include "platform/Log.h"
#include "platform/MainThread.h"

GoogleAnaliticsBase::GoogleAnaliticsBase() : GoogleAnaliticsBase(AnalyticsSdk::Shared()) {}

GoogleAnaliticsBase::GoogleAnaliticsBase(std::shared_ptr<AnalyticsSdk> sdk) : _analytics(std::move(sdk)) {}

void GoogleAnaliticsBase::Start() {
    if (!_analytics) return;
    // The check answers on the SDK's thread; the component looks at it on the main thread only,
    // and not at all once it is gone.
    std::weak_ptr<const void> life = Life();
    _analytics->CheckAndFixDependenciesAsync([this, life](DependencyStatus status) {
        MainThread::Post([this, life, status] {
            if (!life.expired()) DependenciesChecked(status);
        });
    });
}

void GoogleAnaliticsBase::DependenciesChecked(DependencyStatus status) {
    dependencyStatus = status;
    if (status == DependencyStatus::Available) {
        _analytics->SetAnalyticsCollectionEnabled(true);
        Log::Info("Analytics collection enabled");
        return;
    }
    Log::Error("Could not resolve all Firebase dependencies:" + DependencyStatusName(status));
}
