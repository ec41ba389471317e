/*
 * Holds the words of one language, with the fallback language behind them, and answers lookups by
 * table and key. Load must succeed first; it fills both sets through Read. The other lookups all
 * end in Get, so they share its order: chosen language, fallback, then the key itself.
 */
#include "worksheets/WorksheetTexts.h"

#include <nlohmann/json.hpp>

#include "model/Difficulties.h"
#include "model/LanguageTable.h"
#include "platform/Resources.h"

// Adds to `out` without clearing it. An unknown code and an unreadable table give the same error.
bool WorksheetTexts::Read(const std::string& code, Tables& out, std::string& error) {
    const LanguageRow* row = LanguageTable::Current().FindCode(code);
    auto text = row ? Resources::LoadText(row->localization) : std::nullopt;
    if (!text) {
        error = "no localization table for '" + code + "'";
        return false;
    }
    // With exceptions off, broken JSON yields a discarded value. That is not an object, so the
    // check below catches it as well as a file whose top level is a list.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        error = "the localization table for '" + code + "' is not valid JSON";
        return false;
    }
    for (const auto& [table, entries] : doc.items()) {
        // Entries of another type are skipped, not refused; a lookup for them then goes on to the
        // fallback language.
        if (!entries.is_object()) continue;
        for (const auto& [key, value] : entries.items())
            if (value.is_string()) out[table][key] = value.get<std::string>();
    }
    return true;
}

bool WorksheetTexts::Load(const std::string& code, std::string& error) {
    chosen_.clear();
    english_.clear();
    const std::string& fallback = LanguageTable::Current().Fallback().code;
    // The fallback is required even when another language is chosen, so its failure fails the
    // whole load.
    if (!Read(fallback, english_, error)) return false;
    return code == fallback ? (chosen_ = english_, true) : Read(code, chosen_, error);
}

std::string WorksheetTexts::Get(const std::string& table, const std::string& key) const {
    for (const Tables* t : {&chosen_, &english_}) {
        auto found = t->find(table);
        if (found == t->end()) continue;
        auto entry = found->second.find(key);
        // An entry that is present but empty counts as found and hides the fallback text.
        if (entry != found->second.end()) return entry->second;
    }
    return key;
}

std::string WorksheetTexts::Format(const std::string& table, const std::string& key, const std::string& arg) const {
    std::string text = Get(table, key);
    size_t at = text.find("{0}");
    // Replaces the first {0} only: "Answer: {0}" with "Tent" gives "Answer: Tent". A text without
    // the mark comes back unchanged and the argument is dropped.
    if (at != std::string::npos) text.replace(at, 3, arg);
    return text;
}

std::string WorksheetTexts::Colour(ColorIndex colour) const {
    // The order must match the values of ColorIndex, which index this array. A value out of range
    // uses the first key, red.
    static const char* const kKeys[kColorCount] = {"colorRed",  "colorOrange", "colorYellow", "colorGreen",
                                                   "colorCyan", "colorBlue",   "colorViolet"};
    int i = static_cast<int>(colour);
    return Get("Field scene", kKeys[i >= 0 && i < kColorCount ? i : 0]);
}

std::string WorksheetTexts::Difficulty(Level level) const {
    return Get("Levels", DifficultyOf(level).nameKey);
}

std::string WorksheetTexts::Range(Level level) const {
    return Get("Main menu", DifficultyOf(level).rangeKey);
}

// The title is itself the key, so a title without a translation comes back as written.
std::string WorksheetTexts::PictureName(const std::string& title) const { return Get("Game Names", title); }
