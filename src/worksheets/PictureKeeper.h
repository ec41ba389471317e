#pragma once
// What the Print and Save buttons do: writes the worksheet of a level into the documents
// folder and opens it, or the finished picture (or a poster of several) as PNG into the
// pictures folder, under a name that never overwrites an earlier file. Answers with the line
// the player is shown. Used by KeepButtons on the congratulation card and in the collection.
#include <string>
#include <vector>

#include "model/Level.h"

struct KeepOutcome {
    bool ok = false;
    std::string path;     // the file written
    std::string message;  // in the selected language, for the popup
};

class PictureKeeper {
public:
    static KeepOutcome Print(Level level, int number);
    static KeepOutcome SavePicture(Level level, int number);
    // `numbers` are the collection's level numbers, in the collection's order.
    static KeepOutcome SavePoster(Level level, const std::vector<int>& numbers);
    // The picture's name in the selected language ("Tent").
    static std::string Name(Level level, int number);
    // "25.12.2026" (ru, uk) or "25 Dec 2026" (en), today in local time.
    static std::string Today(const std::string& language);
};
