/*
 * Holds the process-wide ads SDK behind a mutex and creates the local network on the first request
 * that finds none installed.
 */
#include "platform/AdsSdk.h"

#include <mutex>

#include "platform/LocalAdNetwork.h"

namespace {
std::mutex g_mutex;
std::shared_ptr<AdsSdk> g_sdk;
}  // namespace

std::shared_ptr<AdsSdk> AdsSdk::Shared() {
    std::lock_guard lock(g_mutex);
    if (!g_sdk) g_sdk = LocalAdNetwork::Create();
    return g_sdk;
}

void AdsSdk::Install(std::shared_ptr<AdsSdk> sdk) {
    std::lock_guard lock(g_mutex);
    g_sdk = std::move(sdk);
}
