// Preferences file: any text as preferences.json in the data folder. Reading never fails the
// game; every text entry is found under its key and nothing else is; a value set afterwards is
// written and read back together with every entry that was kept.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzFolder.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace {
FuzzFolderCleanup cleanup;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetQuiet(true);
    Device::SetPersistentDataPath((FuzzFolder() / "data").string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    WriteFuzzFile("data/preferences.json", reinterpret_cast<const char*>(data), size);
    Preferences::Reload();
    const auto j = nlohmann::json::parse(data, data + size, nullptr, false);
    auto check = [&] {
        if (!j.is_object()) return;
        for (const auto& [key, value] : j.items()) {
            if (key == "fuzz_set") continue;
            if (Preferences::HasKey(key) != value.is_string()) __builtin_trap();
            if (value.is_string() && Preferences::GetString(key) != value.get<std::string>()) __builtin_trap();
        }
    };
    check();
    if (!j.is_object() && Preferences::HasKey("was_onboarding_showing_0")) __builtin_trap();

    Preferences::SetString("fuzz_set", "yes");
    Preferences::Reload();
    if (Preferences::GetString("fuzz_set") != "yes") __builtin_trap();
    check();
    Log::ClearRecent();
    return 0;
}
