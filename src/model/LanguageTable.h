#pragma once
// The one table of the interface languages, read from resources/languages.json: per language
// its Languages value, locale code, name in itself, script, flag, word and localization tables,
// banner and strip column, speech voice and spoken phrases. Code that would otherwise ask
// "which language is this?" reads its row instead, so a new language is a new row and its
// resource files. Main thread only.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "model/ColorIndex.h"
#include "model/Languages.h"

// The script decides the font sizes of captions whose words run long.
enum class Script { Latin, Cyrillic };

// What the dictation voice says, in the row's language.
struct SpeechTexts {
    std::array<std::string, 11> numbers;  // 0 ... 10
    std::string minus;
    std::string drawLine;
    std::string colourNeeded;  // {0}: the colour's name
    std::array<std::string, kColorCount> colours;
    std::string finished;                       // {0} praise, {1} picture name
    std::map<std::string, std::string> letters;  // a label's Latin letter as it is read out
};

struct LanguageRow {
    Languages value = Languages::English;  // the row's position; stored in the save file
    std::string id;                        // "English": names the settings panel's button node
    std::string code;                      // locale code, "en"
    std::string name;                      // the language's name in itself, "Русский"
    Script script = Script::Latin;
    std::string flag;          // sprite, "sprites/flag_en"
    std::string words;         // word table, "words/0_en.json"
    std::string localization;  // localization table, "localization/en.json"
    std::string banner;        // column of the full-screen banner record, "En"
    int strip = 0;             // column of the bottom strip record
    std::string voice;         // speech engine voice
    std::vector<std::string> months;  // short month names for dates; none: dates are numeric
    SpeechTexts speech;
};

class LanguageTable {
public:
    // The table of the current resource folder; read again when the folder changes.
    static const LanguageTable& Current();
    // Reads a table file. Rows that are not usable are logged and left out; a missing or damaged
    // file gives the fallback row alone, so the game still speaks.
    static LanguageTable Read(const std::string& resourceName);

    const std::vector<LanguageRow>& Rows() const { return rows_; }
    // The row of a value or code; null when the table has none.
    const LanguageRow* Find(Languages language) const;
    const LanguageRow* FindCode(const std::string& code) const;
    // The row of a value; the first row (the fallback language) for a value it lacks.
    const LanguageRow& Of(Languages language) const;
    const LanguageRow& Fallback() const { return rows_.front(); }
    // "en, ru or uk" for messages; "en (default), ru or uk" with `markFallback`.
    std::string CodeList(bool markFallback) const;

private:
    std::vector<LanguageRow> rows_;
};

inline constexpr const char* kLanguageTablePath = "languages.json";

const LanguageRow& LanguageOf(Languages language);

// The one place a caption's size follows the script: `cyrillic` for Cyrillic rows.
template <typename T>
T ScriptSize(Languages language, T latin, T cyrillic) {
    return LanguageOf(language).script == Script::Cyrillic ? cyrillic : latin;
}
