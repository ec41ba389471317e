#pragma once
// The full-screen banner record (resources/Banners/BannersContentAndroid.json): per promoted app
// and language, six pictures (one per screen shape, in BannerModule's ratio order) and one
// footer picture; store links of Norrel (0) and Tavvik (1) and their common prefix.
#include <optional>
#include <string>
#include <vector>

struct BannersContent {
    using Pictures = std::vector<std::string>;
    Pictures TavvikImagesEn, TavvikImagesRu, TavvikImagesUa;
    Pictures NorrelImagesEn, NorrelImagesRu, NorrelImagesUa;
    Pictures PemmetImagesEn, PemmetImagesRu, PemmetImagesUa;
    Pictures SolluImagesEn, SolluImagesRu, SolluImagesUa;
    std::string TavvikFootersEn, TavvikFootersRu, TavvikFootersUa;
    std::string NorrelFootersEn, NorrelFootersRu, NorrelFootersUa;
    std::string PemmetFootersEn, PemmetFootersRu, PemmetFootersUa;
    std::string SolluFootersEn, SolluFootersRu, SolluFootersUa;
    std::vector<std::string> Links;
    std::string LinkPrefix;

    static constexpr const char* kType = "BannersContent";
    // None when the resource is missing, is not JSON, or is a record of another type.
    static std::optional<BannersContent> Load(const std::string& resourcePath);
};
