#pragma once
// The interface language. Its value is the position of the language's word table and maps to
// the locale code handed to the localization service.
#include <cstdint>
#include <string>

enum class Languages : std::int32_t { English = 0, Russian = 1, Ukrainian = 2 };

inline constexpr int kLanguageCount = 3;

// "ru" for Russian, "uk" for Ukrainian, "en" for any other value (a stored number we do not know).
inline std::string LocaleCode(Languages language) {
    switch (language) {
        case Languages::Russian: return "ru";
        case Languages::Ukrainian: return "uk";
        default: return "en";
    }
}

inline bool IsKnownLanguage(Languages language) {
    const auto v = static_cast<std::int32_t>(language);
    return v >= 0 && v < kLanguageCount;
}
