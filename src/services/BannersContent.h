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

    // The Norrel and Tavvik pictures of one language column of the record ("En", "Ru", "Ua"; a
    // language's row names its column). Null for a column the record does not have.
    struct Column {
        const Pictures* norrelImages;
        const Pictures* tavvikImages;
        const std::string* norrelFooter;
        const std::string* tavvikFooter;
    };
    std::optional<Column> ColumnOf(const std::string& name) const;

    static constexpr const char* kType = "BannersContent";
    // None when the resource is missing, is not JSON, or is a record of another type.
    static std::optional<BannersContent> Load(const std::string& resourcePath);
};
