#pragma once
// The game's facade over the localization service: switches the selected locale, tells the
// screens that the language changed, and looks up strings and sprites by table and key. Static
// only; main thread only. Every member starts the service's initialisation if nobody has yet.
#include <string>

#include "platform/Event.h"
#include "platform/LocalizationService.h"

class LocalizationManager {
public:
    LocalizationManager() = delete;

    // Raised after every locale switch, also to the locale already selected. Screens subscribe
    // when they start; handlers of destroyed components are skipped.
    static inline Event<> OnLanguageChanged;

    // Returns at once. A routine of the current world (one without an owner, so no scene load
    // cuts it off) waits, checking once per frame in the update phase, until the service is
    // initialised; then it selects the locale with this code and raises OnLanguageChanged, all in
    // the same frame. Calls made before initialisation complete in call order. An unknown code is
    // logged and changes nothing (no event).
    static void SetLanguage(const std::string& localeCode);
    // At once, without waiting: SetLanguage(GetLocale(localeCode)).
    static void SetLanguge(const std::string& localeCode);
    // Selects `locale` and raises OnLanguageChanged. A null locale (GetLocale failed) is logged
    // and changes nothing.
    static void SetLanguage(const Locale* locale);
    // The first available locale with exactly this code; null (and an error in the log) when
    // there is none.
    static const Locale* GetLocale(const std::string& localeCode);

    // Entry of the selected locale, falling back to English and then to the key itself.
    static std::string GetLocalizedString(const std::string& table, const std::string& key);
    // Sprite name of the entry, empty when there is none.
    static std::string GetLocalizedSprite(const std::string& table, const std::string& key);
    static std::string GetLocalizedTaskTitle(const std::string& nameKey);

    // The code of the selected locale ("en" until a switch).
    static std::string SelectedLocaleCode();
    // Whether the service has finished initialising; screens wait on this before their
    // captions.
    static bool InitializationDone();

    static constexpr const char* kGameNamesTable = "Game Names";
};
