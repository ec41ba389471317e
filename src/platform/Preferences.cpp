#include "platform/Preferences.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Device.h"
#include "platform/Log.h"

namespace {
std::map<std::string, std::string>& Data() {
    static std::map<std::string, std::string> d;
    return d;
}
bool& Loaded() { static bool l = false; return l; }
std::string FilePath() { return Device::PersistentDataPath() + "/preferences.json"; }

void EnsureLoaded() {
    if (Loaded()) return;
    Loaded() = true;
    Data().clear();
    std::ifstream in(FilePath());
    if (!in) return;
    std::stringstream ss;
    ss << in.rdbuf();
    auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (!j.is_object()) {
        Log::Warning("Preferences file is damaged; starting with no preferences");
        return;
    }
    for (auto& [k, v] : j.items())
        if (v.is_string()) Data()[k] = v.get<std::string>();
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
void Preferences::DeleteAll() {
    EnsureLoaded();
    Data().clear();
    Save();
}
bool Preferences::Save() {
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : Data()) j[k] = v;
    std::string path = FilePath();
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        if (!(out << j.dump(2) << '\n') || !out.flush()) {
            Log::Error("Could not write preferences to " + tmp);
            std::remove(tmp.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        Log::Error("Could not write preferences to " + path + ": " + ec.message());
        return false;
    }
    return true;
}
void Preferences::Reload() { Loaded() = false; }
