#include "services/BannerRecord.h"

#include "platform/Resources.h"

std::optional<BannerRecord> BannerRecord::Open(const std::string& resourcePath, const std::string& type) {
    auto text = Resources::LoadText(resourcePath);
    if (!text) return std::nullopt;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    // A "type" that is not a string is a foreign record too, not an error to throw.
    auto kind = j.find("type");
    if (kind == j.end() || !kind->is_string() || kind->get<std::string>() != type) return std::nullopt;
    return BannerRecord(std::move(j));
}
