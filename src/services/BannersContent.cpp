#include "services/BannersContent.h"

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
        // A field of the wrong kind reads as empty; the look-ups then find nothing.
    }
}
}  // namespace

std::optional<BannersContent> BannersContent::Load(const std::string& resourcePath) {
    auto text = Resources::LoadText(resourcePath);
    if (!text) return std::nullopt;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object() || j.value("type", "") != kType) return std::nullopt;
    BannersContent c;
#define GRIDPAPER_READ(field) Read(j, #field, c.field)
    GRIDPAPER_READ(TavvikImagesEn); GRIDPAPER_READ(TavvikImagesRu); GRIDPAPER_READ(TavvikImagesUa);
    GRIDPAPER_READ(NorrelImagesEn); GRIDPAPER_READ(NorrelImagesRu); GRIDPAPER_READ(NorrelImagesUa);
    GRIDPAPER_READ(PemmetImagesEn); GRIDPAPER_READ(PemmetImagesRu); GRIDPAPER_READ(PemmetImagesUa);
    GRIDPAPER_READ(SolluImagesEn); GRIDPAPER_READ(SolluImagesRu); GRIDPAPER_READ(SolluImagesUa);
    GRIDPAPER_READ(TavvikFootersEn); GRIDPAPER_READ(TavvikFootersRu); GRIDPAPER_READ(TavvikFootersUa);
    GRIDPAPER_READ(NorrelFootersEn); GRIDPAPER_READ(NorrelFootersRu); GRIDPAPER_READ(NorrelFootersUa);
    GRIDPAPER_READ(PemmetFootersEn); GRIDPAPER_READ(PemmetFootersRu); GRIDPAPER_READ(PemmetFootersUa);
    GRIDPAPER_READ(SolluFootersEn); GRIDPAPER_READ(SolluFootersRu); GRIDPAPER_READ(SolluFootersUa);
    GRIDPAPER_READ(Links);
    GRIDPAPER_READ(LinkPrefix);
#undef GRIDPAPER_READ
    return c;
}
