#pragma once
// The bottom strip record (resources/Banners/BannersDownAndroid.json): per promoted app three
// strip pictures indexed by a language's strip column (0 "en", 1 "ru", 2 "uk"); store links in the order
// Norrel, Tavvik, Pemmet, Sollu, and their common prefix.
#include <optional>
#include <string>
#include <vector>

struct BannersDownContent {
    std::vector<std::string> Bunners;  // kept with the record, not read by the strip
    std::vector<std::string> NorrelFooters, TavvikFooters, PemmetFooters, SolluFooters;
    std::vector<std::string> Links;
    std::string LinkPrefix;

    static constexpr const char* kType = "BannersDownContent";
    static std::optional<BannersDownContent> Load(const std::string& resourcePath);
};
