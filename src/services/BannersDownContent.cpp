#include "services/BannersDownContent.h"

#include <nlohmann/json.hpp>

#include "platform/Resources.h"

namespace {
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    try {
        out = it->template get<T>();
    } catch (const nlohmann::json::exception&) {
    }
}
}  // namespace

std::optional<BannersDownContent> BannersDownContent::Load(const std::string& resourcePath) {
    auto text = Resources::LoadText(resourcePath);
    if (!text) return std::nullopt;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object() || j.value("type", "") != kType) return std::nullopt;
    BannersDownContent c;
    Read(j, "Bunners", c.Bunners);
    Read(j, "NorrelFooters", c.NorrelFooters);
    Read(j, "TavvikFooters", c.TavvikFooters);
    Read(j, "PemmetFooters", c.PemmetFooters);
    Read(j, "SolluFooters", c.SolluFooters);
    Read(j, "Links", c.Links);
    Read(j, "LinkPrefix", c.LinkPrefix);
    return c;
}
