#pragma once
// The reading of the localization tables on the test's terms. FreshTables() puts a new service
// in place whose Initialize() reads the tables at once, on the calling thread (published, as
// always, from the next frame on). HeldTables puts one in place whose reading waits until
// Release(), to show what happens while the tables are still on their way.
#include <functional>
#include <memory>
#include <thread>
#include <utility>

#include "platform/LocalizationService.h"

namespace localization_test {

inline LocalizationService& FreshTables() {
    LocalizationService::Replace(std::make_unique<LocalizationService>([](std::function<void()> read) {
        read();
        return std::thread();
    }));
    return LocalizationService::Instance();
}

class HeldTables {
public:
    HeldTables() {
        LocalizationService::Replace(std::make_unique<LocalizationService>([this](std::function<void()> read) {
            pending_ = std::move(read);
            return std::thread();
        }));
    }
    // Reads the tables if Initialize() asked for them.
    void Release() {
        if (pending_) std::exchange(pending_, nullptr)();
    }

private:
    std::function<void()> pending_;
};

}  // namespace localization_test
