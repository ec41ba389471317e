/*
 * Reads one JSON word table per row of the language table and answers lookups by language and key.
 * Load appends the tables in row order and Word uses the Languages value as an index into them, so
 * both orders must agree. Word loads nothing itself: until Load has run, a lookup logs an error
 * and returns the key.
 */
#include "localization/LanguagesLoader.h"

#include <nlohmann/json.hpp>

#include "model/LanguageTable.h"
#include "platform/Log.h"
#include "platform/Resources.h"

LanguagesLoader* LanguagesLoader::GetInstance() {
    static LanguagesLoader instance;
    return &instance;
}

void LanguagesLoader::Load() {
    // One row is enough to end later calls here, even if its file failed, so a failed file is not
    // tried again.
    if (!langs.empty()) return;
    for (const LanguageRow& row : LanguageTable::Current().Rows()) {
        const std::string& name = row.words;
        auto& table = langs.emplace_back();
        std::string error;
        auto text = Resources::LoadText(name, &error);
        // The false turns parse exceptions off: bad JSON gives a discarded value and missing text
        // a null one, and both fail the object test below.
        auto j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!j.is_object()) {
            Log::Error("Word table " + name + " could not be read" + (text ? " (not a JSON object)" : " (" + error + ")"));
            continue;
        }
        for (auto& [key, value] : j.items()) {
            if (value.is_string()) table[key] = value.get<std::string>();
            else Log::Error("Word table " + name + ": \"" + key + "\" is not a text");
        }
    }
}

std::string LanguagesLoader::Word(Languages langOrder, Words name) const {
    return Word(langOrder, std::string(WordKey(name)));
}

std::string LanguagesLoader::Word(Languages langOrder, const std::string& name) const {
    const auto pos = static_cast<std::int32_t>(langOrder);
    // The sign is tested before the cast, since -1 as size_t would be a huge index.
    if (pos < 0 || static_cast<size_t>(pos) >= langs.size()) {
        Log::Error("Word \"" + name + "\": no word table for language " + std::to_string(pos));
        return name;
    }
    const auto& table = langs[static_cast<size_t>(pos)];
    auto it = table.find(name);
    if (it == table.end()) {
        Log::Error("Word \"" + name + "\": missing from word table " + std::to_string(pos));
        return name;
    }
    return it->second;
}
