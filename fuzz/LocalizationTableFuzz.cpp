// Localization tables: any text as the English table file, read by the service's worker and
// published on the "main thread" as the game does. Initialisation always completes; every text
// entry of every table object is found; a missing key gives the key itself.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "FuzzFolder.h"
#include "platform/LocalizationService.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Time.h"

namespace {
FuzzFolderCleanup cleanup;
const char kOther[] = "{\"Menu settings\": {\"sound\": \"x\"}}";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetQuiet(true);
    WriteFuzzFile("localization/ru.json", kOther, sizeof kOther - 1);
    WriteFuzzFile("localization/uk.json", kOther, sizeof kOther - 1);
    Resources::SetRoot(FuzzFolder().string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    WriteFuzzFile("localization/en.json", reinterpret_cast<const char*>(data), size);
    // A fresh service whose reading runs on its own thread and is waited for.
    LocalizationService::Replace(std::make_unique<LocalizationService>([](std::function<void()> read) {
        std::thread(std::move(read)).join();
        return std::thread();
    }));
    LocalizationService& service = LocalizationService::Instance();
    service.Initialize();
    ++Time::frameCount;  // the tables are never published in the frame that started the reading
    if (!service.InitializationDone()) __builtin_trap();

    const auto j = nlohmann::json::parse(data, data + size, nullptr, false);
    if (j.is_object()) {
        for (const auto& [table, entries] : j.items()) {
            if (!entries.is_object()) continue;
            for (const auto& [key, value] : entries.items()) {
                const std::string expected = value.is_string() ? value.get<std::string>() : key;
                if (service.GetString(table, key) != expected) __builtin_trap();
            }
        }
    }
    if (service.GetString("no such table", "some key") != "some key") __builtin_trap();
    (void)service.GetSprite("Menu settings", "sound");
    LocalizationService::Replace(nullptr);  // nothing outlives the run, so the leak check stays quiet
    Log::ClearRecent();
    return 0;
}
