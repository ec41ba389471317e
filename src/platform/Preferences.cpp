/*
 * Keeps text preferences in one in-memory map that is filled from the JSON file on first use.
 * Lookups read the map, and each SetString writes the whole file again. A missing file silently
 * means no preferences, while an unreadable or damaged one is also logged.
 */
#include "platform/Preferences.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/AtomicFile.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/RegularFile.h"

namespace {
std::map<std::string, std::string>& Data() {
    static std::map<std::string, std::string> d;
    return d;
}
bool& Loaded() { static bool l = false; return l; }
std::string FilePath() { return Device::PersistentDataPath() + "/preferences.json"; }

void EnsureLoaded() {
    if (Loaded()) return;
    // Set before reading, so a failed read is neither retried nor logged again on each call until
    // Reload.
    Loaded() = true;
    Data().clear();
    const std::string path = FilePath();
    RegularFile::Contents file = RegularFile::Read(path);
    if (file.status == RegularFile::Status::Missing) return;
    if (!file.ok()) {
        Log::Warning("Preferences file " + path + " cannot be read (" + file.reason + "); starting with no preferences");
        return;
    }
    // With exceptions turned off, bad JSON gives a discarded value, which fails the object test
    // below.
    auto j = nlohmann::json::parse(file.text, nullptr, false);
    if (!j.is_object()) {
        Log::Warning("Preferences file " + path + " is damaged (not a JSON object); starting with no preferences");
        return;
    }
    for (auto& [k, v] : j.items()) {
        if (v.is_string()) Data()[k] = v.get<std::string>();
        else Log::Warning("Preferences file " + path + ": \"" + k + "\" is not a text; left out");
    }
}
}  // namespace

bool Preferences::HasKey(const std::string& key) {
    EnsureLoaded();
    return Data().count(key) > 0;
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    EnsureLoaded();
    Data()[key] = value;
    Save();
}
std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    EnsureLoaded();
    auto it = Data().find(key);
    return it == Data().end() ? fallback : it->second;
}
bool Preferences::Save() {
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : Data()) j[k] = v;
    const std::string path = FilePath();
    std::string error;
    if (!AtomicFile::Write(path, j.dump(2) + "\n", &error)) {
        Log::Error("Could not write preferences to " + path + ": " + error);
        return false;
    }
    return true;
}
// Old entries stay in the map until the next EnsureLoaded clears them.
void Preferences::Reload() { Loaded() = false; }
