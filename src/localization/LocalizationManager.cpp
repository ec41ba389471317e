/*
 * Passes locale switches and lookups to the LocalizationService singleton and tells listeners when
 * the language has changed. SetLanguage with a code starts a routine that waits for
 * initialisation, while SetLanguge looks the locale up at once. Both end in the overload taking a
 * Locale pointer, the one place that raises OnLanguageChanged.
 */
#include "localization/LocalizationManager.h"

#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/World.h"

namespace {
LocalizationService& Service() {
    auto& s = LocalizationService::Instance();
    // Runs on every access through this helper, so Initialize must accept repeated calls.
    s.Initialize();
    return s;
}

// Takes the code by value because the coroutine outlives the call that started it; a reference
// could dangle after the wait.
Routine SwitchWhenReady(std::string localeCode) {
    co_await WaitUntil{[] { return LocalizationService::Instance().InitializationDone(); }};
    const Locale* locale = LocalizationManager::GetLocale(localeCode);
    if (!locale) co_return;  // GetLocale has logged it; the locale stays as it was
    LocalizationManager::SetLanguage(locale);
}
}  // namespace

void LocalizationManager::SetLanguage(const std::string& localeCode) {
    // Starts initialisation before the routine does, since the routine only polls for its end and
    // would otherwise depend on some other caller.
    Service();
    if (!World::HasCurrent()) {
        Log::Error("SetLanguage(\"" + localeCode + "\"): no running world to wait in");
        return;
    }
    World::Current().Routines().Start(SwitchWhenReady(localeCode), nullptr);
}

void LocalizationManager::SetLanguge(const std::string& localeCode) { SetLanguage(GetLocale(localeCode)); }

void LocalizationManager::SetLanguage(const Locale* locale) {
    if (!locale) {
        Log::Error("SetLanguage: no locale given; the selected locale stays as it was");
        return;
    }
    // If the service refuses the locale, no event goes out and listeners are not asked to refresh.
    if (!Service().SetSelectedLocale(*locale)) return;
    OnLanguageChanged.Raise();
}

const Locale* LocalizationManager::GetLocale(const std::string& localeCode) {
    for (const auto& l : Service().AvailableLocales())
        if (l.code == localeCode) return &l;
    Log::Error("GetLocale: no available locale has the code \"" + localeCode + "\"");
    return nullptr;
}

std::string LocalizationManager::GetLocalizedString(const std::string& table, const std::string& key) {
    return Service().GetString(table, key);
}

std::string LocalizationManager::GetLocalizedSprite(const std::string& table, const std::string& key) {
    return Service().GetSprite(table, key);
}

std::string LocalizationManager::GetLocalizedTaskTitle(const std::string& nameKey) {
    return GetLocalizedString(kGameNamesTable, nameKey);
}

std::string LocalizationManager::SelectedLocaleCode() { return Service().SelectedLocale().code; }

bool LocalizationManager::InitializationDone() { return Service().InitializationDone(); }
