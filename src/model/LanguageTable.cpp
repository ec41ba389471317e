/*
 * Turns the JSON list of languages into rows and looks them up by position or by locale code. Read
 * takes the rows in file order and stops at the first unusable one, so a row's index equals its
 * Languages value, which Find relies on. When no row is usable it stores a built-in English one,
 * so a table it returns is not empty. Current keeps one such table for the running game, and the
 * free functions at the end go through it.
 */
#include "model/LanguageTable.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace {

// Spoken when the table cannot be read: the project-wide fallback language.
LanguageRow BuiltInFallback() {
    LanguageRow r;
    r.id = "English";
    r.code = "en";
    r.name = "English";
    r.flag = "sprites/flag_en";
    r.words = "words/0_en.json";
    r.localization = "localization/en.json";
    r.banner = "En";
    r.voice = "en";
    return r;
}

// A missing key and a value of another type both read as empty, so callers need one test for the
// two cases.
std::string Text(const nlohmann::json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The list must have exactly N strings. A wrong type halfway leaves the earlier entries of `out`
// already overwritten, so pass a scratch object, as ReadSpeech does.
template <size_t N>
bool ReadList(const nlohmann::json& row, const char* key, std::array<std::string, N>& out) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_array() || it->size() != N) return false;
    for (size_t i = 0; i < N; ++i) {
        if (!(*it)[i].is_string()) return false;
        out[i] = (*it)[i].get<std::string>();
    }
    return true;
}

// The phrases are optional per row: a row without them speaks the fallback's.
bool ReadSpeech(const nlohmann::json& row, SpeechTexts& out) {
    auto it = row.find("speech");
    if (it == row.end() || !it->is_object()) return false;
    const nlohmann::json& s = *it;
    // Filled apart from `out` and moved over only when complete, so a rejected row leaves the
    // caller's phrases as they were.
    SpeechTexts t;
    if (!ReadList(s, "numbers", t.numbers) || !ReadList(s, "colours", t.colours)) return false;
    t.minus = Text(s, "minus");
    t.drawLine = Text(s, "drawLine");
    t.colourNeeded = Text(s, "colourNeeded");
    t.finished = Text(s, "finished");
    if (t.minus.empty() || t.drawLine.empty() || t.colourNeeded.empty() || t.finished.empty()) return false;
    // Letters are optional: without them the phrases still count as complete, and entries that are
    // not strings are skipped.
    if (auto l = s.find("letters"); l != s.end() && l->is_object())
        for (auto& [latin, spoken] : l->items())
            if (spoken.is_string()) t.letters[latin] = spoken.get<std::string>();
    out = std::move(t);
    return true;
}

}  // namespace

LanguageTable LanguageTable::Read(const std::string& resourceName) {
    LanguageTable table;
    std::string error;
    auto text = Resources::LoadText(resourceName, &error);
    // With exceptions off, malformed text gives a discarded value, which is not an object, so it
    // fails the same test below as a missing file.
    const nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    const nlohmann::json* rows = nullptr;
    if (doc.is_object())
        if (auto it = doc.find("languages"); it != doc.end() && it->is_array()) rows = &*it;
    if (!rows) Log::Error("Language table " + resourceName + " could not be read" + (text ? "" : " (" + error + ")"));
    for (size_t i = 0; rows && i < rows->size(); ++i) {
        const nlohmann::json& j = (*rows)[i];
        const std::string where = "Language table " + resourceName + ", row " + std::to_string(i);
        if (!j.is_object()) {
            Log::Error(where + " is not an object");
            break;
        }
        LanguageRow r;
        // Positions are the stored values: a gap would move every later language.
        auto value = j.find("value");
        // Example: rows valued 0, 1, 3 stop at index 2, because 3 is not 2, and the table keeps
        // two rows.
        if (value == j.end() || !value->is_number_integer() || value->get<std::int64_t>() != static_cast<std::int64_t>(i)) {
            Log::Error(where + ": \"value\" must be " + std::to_string(i) + "; this row and the rest are left out");
            break;
        }
        r.value = static_cast<Languages>(i);
        r.id = Text(j, "id");
        r.code = Text(j, "code");
        r.name = Text(j, "name");
        r.flag = Text(j, "flag");
        r.words = Text(j, "words");
        r.localization = Text(j, "localization");
        r.banner = Text(j, "banner");
        r.voice = Text(j, "voice");
        if (r.voice.empty()) r.voice = r.code;
        // FindCode searches only the rows accepted so far, so of two rows with one code the
        // earlier wins. An empty flag or banner is let through.
        if (r.id.empty() || r.code.empty() || r.name.empty() || r.words.empty() || r.localization.empty() ||
            table.FindCode(r.code)) {
            Log::Error(where + " lacks an id, code, name, word or localization table, or repeats a code; "
                               "this row and the rest are left out");
            break;
        }
        const std::string script = Text(j, "script");
        if (script == "Cyrillic") r.script = Script::Cyrillic;
        else if (script != "Latin") Log::Error(where + ": unknown script \"" + script + "\"; Latin sizes are used");
        if (auto s = j.find("strip"); s != j.end() && s->is_number_integer()) r.strip = s->get<int>();
        // Twelve entries or none: a month that is not a string becomes empty text, so the later
        // months keep their positions.
        if (auto m = j.find("months"); m != j.end() && m->is_array() && m->size() == 12)
            for (const auto& month : *m) r.months.push_back(month.is_string() ? month.get<std::string>() : "");
        if (!ReadSpeech(j, r.speech)) {
            // Row 0 has no earlier row to copy from, and front() on an empty vector is undefined.
            if (!table.rows_.empty()) r.speech = table.rows_.front().speech;
            Log::Warning(where + " has no complete spoken phrases; the first row's are used");
        }
        table.rows_.push_back(std::move(r));
    }
    // Fallback and Of call front(), which needs at least one row.
    if (table.rows_.empty()) table.rows_.push_back(BuiltInFallback());
    return table;
}

const LanguageTable& LanguageTable::Current() {
    static LanguageTable table;
    static std::string readFrom;
    static bool read = false;
    const std::string& root = Resources::Root();
    // Assigning the new table frees the old rows, so do not hold a row reference across a change
    // of the resource root.
    if (!read || root != readFrom) {
        table = Read(kLanguageTablePath);
        readFrom = root;
        read = true;
    }
    return table;
}

const LanguageRow* LanguageTable::Find(Languages language) const {
    // The value may be a stored number outside the enum, so both ends are checked before it
    // becomes an index.
    const auto i = static_cast<std::int64_t>(language);
    return i >= 0 && i < static_cast<std::int64_t>(rows_.size()) ? &rows_[static_cast<size_t>(i)] : nullptr;
}

const LanguageRow* LanguageTable::FindCode(const std::string& code) const {
    for (const auto& r : rows_)
        if (r.code == code) return &r;
    return nullptr;
}

const LanguageRow& LanguageTable::Of(Languages language) const {
    const LanguageRow* r = Find(language);
    return r ? *r : Fallback();
}

std::string LanguageTable::CodeList(bool markFallback) const {
    std::string codes;
    for (size_t i = 0; i < rows_.size(); ++i) {
        // The last code is joined by "or", the others by commas; with two rows the second is
        // already the last, giving "en or ru".
        if (i > 0) codes += i + 1 == rows_.size() ? " or " : ", ";
        codes += rows_[i].code;
        if (i == 0 && markFallback) codes += " (default)";
    }
    return codes;
}

const LanguageRow& LanguageOf(Languages language) { return LanguageTable::Current().Of(language); }

int LanguageCount() { return static_cast<int>(LanguageTable::Current().Rows().size()); }

std::string LocaleCode(Languages language) { return LanguageOf(language).code; }

bool IsKnownLanguage(Languages language) { return LanguageTable::Current().Find(language) != nullptr; }
