/*
 * Fills a full-screen banner record from its resource and hands out one language's part of it.
 * Load opens the record under kType and copies the fields out by name; ColumnOf then picks members
 * of the loaded object by column name and returns pointers to them.
 */
#include "services/BannersContent.h"

#include "services/BannerRecord.h"

std::optional<BannersContent> BannersContent::Load(const std::string& resourcePath) {
    auto record = BannerRecord::Open(resourcePath, kType);
    if (!record) return std::nullopt;
    BannersContent c;
// The stringised field name is the key read from the record, so renaming a member also changes its
// key: GRIDPAPER_READ(Links) becomes record->Read("Links", c.Links).
#define GRIDPAPER_READ(field) record->Read(#field, c.field)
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

// The pointers refer to this object's own members, so a column must not outlive the object. The
// match is exact: "En" is found, "en" gives nullopt.
std::optional<BannersContent::Column> BannersContent::ColumnOf(const std::string& name) const {
    struct Named {
        const char* name;
        Column column;
    };
    const Named columns[] = {
        {"En", {&NorrelImagesEn, &TavvikImagesEn, &NorrelFootersEn, &TavvikFootersEn}},
        {"Ru", {&NorrelImagesRu, &TavvikImagesRu, &NorrelFootersRu, &TavvikFootersRu}},
        {"Ua", {&NorrelImagesUa, &TavvikImagesUa, &NorrelFootersUa, &TavvikFootersUa}},
    };
    for (const Named& n : columns)
        if (name == n.name) return n.column;
    return std::nullopt;
}
