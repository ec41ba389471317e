#pragma once
// The per-language word tables: one table per interface language, read once from the files the
// language table names (at the rows' positions, which are the Languages values) and kept for
// the whole run. Screens take it with GetInstance() when they are
// constructed and pass StateManager::language.
#include <string>
#include <unordered_map>
#include <vector>

#include "localization/Words.h"
#include "model/Languages.h"

class LanguagesLoader {
public:
    static LanguagesLoader* GetInstance();

    // Fills the tables; only the first call that finds any does work. A damaged file still takes
    // its position (with an empty table) so the languages after it keep theirs.
    void Load();

    // The text of `name` in the table at position `langOrder`. A language without a table or a
    // key the table lacks is logged as an error and gives the key itself, so the gap is visible
    // on screen instead of breaking the caller's text update.
    std::string Word(Languages langOrder, Words name) const;
    std::string Word(Languages langOrder, const std::string& name) const;

    const std::vector<std::unordered_map<std::string, std::string>>& Langs() const { return langs; }

    // The game's one loader is GetInstance(); a default-constructed one has no tables yet.
    LanguagesLoader() = default;

private:
    std::vector<std::unordered_map<std::string, std::string>> langs;
};
