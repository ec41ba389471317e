/*
 * Loads the bottom strip record by opening the resource under kType and copying each field by its
 * literal key; a record that cannot be opened gives nullopt, not an empty object.
 */
#include "services/BannersDownContent.h"

#include "services/BannerRecord.h"

std::optional<BannersDownContent> BannersDownContent::Load(const std::string& resourcePath) {
    auto record = BannerRecord::Open(resourcePath, kType);
    if (!record) return std::nullopt;
    BannersDownContent c;
    record->Read("Bunners", c.Bunners);
    record->Read("NorrelFooters", c.NorrelFooters);
    record->Read("TavvikFooters", c.TavvikFooters);
    record->Read("PemmetFooters", c.PemmetFooters);
    record->Read("SolluFooters", c.SolluFooters);
    record->Read("Links", c.Links);
    record->Read("LinkPrefix", c.LinkPrefix);
    return c;
}
