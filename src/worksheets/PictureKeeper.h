#pragma once
// What the Print and Save buttons do: writes the worksheet of a level into the documents
// folder and opens it, or the finished picture (or a poster of several) as PNG into the
// pictures folder, under a name that never overwrites an earlier file. Answers with the line
// the player is shown. Used by KeepButtons on the congratulation card and in the collection.
#include <functional>
#include <string>
#include <vector>

#include "model/Figure.h"
#include "model/Level.h"

class WorksheetTexts;

struct KeepOutcome {
    bool ok = false;
    std::string path;     // the file written
    std::string message;  // in the selected language, for the popup
};

class PictureKeeper {
public:
    static KeepOutcome Print(Level level, int number);
    static KeepOutcome SavePicture(Level level, int number);
    // The same for a picture that is not a shipped level (one of the player's own), by its name.
    static KeepOutcome Print(Level level, const Composition& picture, const std::string& title);
    static KeepOutcome SavePicture(Level level, const Composition& picture, const std::string& name);
    // `numbers` are the collection's level numbers, in the collection's order.
    static KeepOutcome SavePoster(Level level, const std::vector<int>& numbers);
    // The picture's name in the selected language ("Tent").
    static std::string Name(Level level, int number);
    // "25.12.2026" (ru, uk) or "25 Dec 2026" (en), today in local time.
    static std::string Today(const std::string& language);

private:
    // Claims "Gridpaper - <name>.pdf" in the documents folder, has `write` fill it and opens it.
    static KeepOutcome Printed(const WorksheetTexts& texts, const std::string& name,
                               const std::function<bool(const std::string&)>& write, const std::string& error);
};
