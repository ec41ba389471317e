/*
 * Tries the families in order of preference and keeps the first with a regular face whose file
 * exists, adding a separate bold file if there is one. Find runs Lookup once and serves the stored
 * answer. Lookup asks MatchFamily for each face, sharing one fontconfig configuration that it
 * frees before returning.
 */
#include "platform/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <filesystem>

namespace {
struct Match {
    std::string file;
    int weight = FC_WEIGHT_REGULAR;
};

// fontconfig always answers with its best guess; only a face of the family asked for counts.
std::optional<Match> MatchFamily(FcConfig* config, const char* family, int weight) {
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger, weight,
                                        FC_SLANT, FcTypeInteger, FC_SLANT_ROMAN, nullptr);
    if (!pattern) return std::nullopt;
    // FcFontMatch expects both substitutions first: the configuration's rules, then defaults for
    // what the pattern leaves open.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    std::optional<Match> found;
    bool familyOk = false;
    FcChar8* value = nullptr;
    // A face can list several family names, for instance in different languages, so one equal name
    // is enough.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i)
        if (strcasecmp(reinterpret_cast<const char*>(value), family) == 0) familyOk = true;
    FcChar8* file = nullptr;
    if (familyOk && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        std::error_code ec;
        std::string path = reinterpret_cast<const char*>(file);
        if (std::filesystem::is_regular_file(path, ec)) {
            Match m;
            m.file = path;
            FcPatternGetInteger(match, FC_WEIGHT, 0, &m.weight);
            found = m;
        }
    }
    FcPatternDestroy(match);
    return found;
}
}  // namespace

std::optional<FontFiles> FontLocator::Find() {
    // Looked up once: each lookup reads fontconfig's whole configuration and cache again.
    static const std::optional<FontFiles> found = Lookup();
    // An empty result is kept too, so a font installed meanwhile is found only after a restart.
    return found;
}

std::optional<FontFiles> FontLocator::Lookup() {
    // A configuration of our own, freed after the lookup, rather than fontconfig's global one.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    std::optional<FontFiles> found;
    for (const char* family : {"Andika", "DejaVu Sans"}) {
        auto regular = MatchFamily(config, family, FC_WEIGHT_REGULAR);
        if (!regular) continue;
        FontFiles f;
        f.family = family;
        f.regular = regular->file;
        auto bold = MatchFamily(config, family, FC_WEIGHT_BOLD);
        // A family with only a regular face answers the bold request with that face: its weight,
        // 80, is below FC_WEIGHT_BOLD (200), so bold stays empty.
        if (bold && bold->weight >= FC_WEIGHT_BOLD && bold->file != regular->file) f.bold = bold->file;
        found = f;
        break;
    }
    FcConfigDestroy(config);
    return found;
}
