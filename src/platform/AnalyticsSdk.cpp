/*
 * Names the dependency check results and holds the process-wide analytics SDK behind a mutex,
 * building the local one when a request finds none.
 */
#include "platform/AnalyticsSdk.h"

#include <mutex>

#include "platform/LocalAnalytics.h"

namespace {
std::mutex g_mutex;
std::shared_ptr<AnalyticsSdk> g_sdk;
}  // namespace

std::string DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as a cast 5.
    return "UnavailableOther";
}

std::shared_ptr<AnalyticsSdk> AnalyticsSdk::Shared() {
    std::lock_guard lock(g_mutex);
    if (!g_sdk) g_sdk = std::make_shared<LocalAnalytics>();
    return g_sdk;
}

void AnalyticsSdk::Install(std::shared_ptr<AnalyticsSdk> sdk) {
    std::lock_guard lock(g_mutex);
    // After a null install the next Shared call builds a fresh LocalAnalytics.
    g_sdk = std::move(sdk);
}
