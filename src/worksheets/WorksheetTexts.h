#pragma once
// The words a worksheet prints, in one language, read at once from the localization tables (the
// command-line worksheet runs without the game's asynchronous localization start-up). A missing
// entry falls back to English (the language table's first row), then to the key, as the game's
// own look-ups do.
#include <map>
#include <string>

#include "model/ColorIndex.h"
#include "model/Level.h"

class WorksheetTexts {
public:
    // `code` is a code of the language table ("en"); false (with the reason) when the tables cannot
    // be read. The fallback is the table's first language.
    bool Load(const std::string& code, std::string& error);

    std::string Get(const std::string& table, const std::string& key) const;
    std::string Format(const std::string& table, const std::string& key, const std::string& arg) const;
    std::string Colour(ColorIndex colour) const;
    std::string Difficulty(Level level) const;   // "Easy"
    std::string Range(Level level) const;        // "Numbers 0 to 5"
    std::string PictureName(const std::string& title) const;  // the level file's title, translated

private:
    using Tables = std::map<std::string, std::map<std::string, std::string>>;
    static bool Read(const std::string& code, Tables& out, std::string& error);
    Tables chosen_;
    Tables english_;
};
