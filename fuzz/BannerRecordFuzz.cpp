// Banner records (the full-screen card's and the bottom strip's): any text either is refused
// (missing type, another record kind, not JSON) or gives a record in which every field holds
// the text's value when it has the field's type and is empty otherwise; reading never throws.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzFolder.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "services/BannersContent.h"
#include "services/BannersDownContent.h"

namespace {
FuzzFolderCleanup cleanup;

template <class T>
T Expected(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) return T{};
    try {
        return it->template get<T>();
    } catch (const nlohmann::json::exception&) {
        return T{};
    }
}

bool IsRecord(const nlohmann::json& j, const char* type) {
    return j.is_object() && j.contains("type") && j["type"].is_string() && j["type"].get<std::string>() == type;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetQuiet(true);
    Resources::SetRoot(FuzzFolder().string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    WriteFuzzFile("Banners/Fuzz.json", reinterpret_cast<const char*>(data), size);
    const auto j = nlohmann::json::parse(data, data + size, nullptr, false);

    const auto full = BannersContent::Load("Banners/Fuzz");
    if (full.has_value() != IsRecord(j, BannersContent::kType)) __builtin_trap();
    if (full) {
        using Pictures = BannersContent::Pictures;
        if (full->TavvikImagesEn != Expected<Pictures>(j, "TavvikImagesEn")) __builtin_trap();
        if (full->SolluImagesUa != Expected<Pictures>(j, "SolluImagesUa")) __builtin_trap();
        if (full->NorrelFootersRu != Expected<std::string>(j, "NorrelFootersRu")) __builtin_trap();
        if (full->Links != Expected<std::vector<std::string>>(j, "Links")) __builtin_trap();
        if (full->LinkPrefix != Expected<std::string>(j, "LinkPrefix")) __builtin_trap();
    }
    const auto strip = BannersDownContent::Load("Banners/Fuzz");
    if (strip.has_value() != IsRecord(j, BannersDownContent::kType)) __builtin_trap();
    if (strip) {
        if (strip->Links != Expected<std::vector<std::string>>(j, "Links")) __builtin_trap();
        if (strip->TavvikFooters != Expected<decltype(strip->TavvikFooters)>(j, "TavvikFooters")) __builtin_trap();
        if (strip->Bunners != Expected<decltype(strip->Bunners)>(j, "Bunners")) __builtin_trap();
    }
    Log::ClearRecent();
    return 0;
}
