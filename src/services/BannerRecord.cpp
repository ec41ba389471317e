/*
 * Loads a resource as text, parses it and checks its kind before a BannerRecord can exist, so Read
 * always works on a JSON object.
 */
#include "services/BannerRecord.h"

#include "platform/Log.h"
#include "platform/Resources.h"

std::optional<BannerRecord> BannerRecord::Open(const std::string& resourcePath, const std::string& type) {
    std::string error;
    auto text = Resources::LoadText(resourcePath, &error);
    if (!text) {
        Log::Warning("Banner record " + resourcePath + " cannot be read: " + error);
        return std::nullopt;
    }
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so fails the next check.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        Log::Warning("Banner record " + resourcePath + " is not a JSON object");
        return std::nullopt;
    }
    // A "type" that is not a string is a foreign record too, not an error to throw.
    auto kind = j.find("type");
    // The string test must precede get, which throws on other types.
    if (kind == j.end() || !kind->is_string() || kind->get<std::string>() != type) {
        Log::Warning("Banner record " + resourcePath + " is not of the type " + type);
        return std::nullopt;
    }
    return BannerRecord(resourcePath, std::move(j));
}

// Only logs; Read has already left the caller's value untouched.
void BannerRecord::WrongType(const char* key) const {
    Log::Warning("Banner record " + path_ + ": \"" + key + "\" has the wrong type; left empty");
}
