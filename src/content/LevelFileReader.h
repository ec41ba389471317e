#pragma once
// Reads the text of one level file straight into a composition: one figure of one line per task,
// in task order. Level loads happen at every level start and once per thumbnail of the collection
// screen, so the text is walked once with simdjson's on-demand parser instead of building a tree;
// values the game does not use are still walked, so the whole text must be valid JSON. Used by
// CompositionsLoader.
#include <string>
#include <string_view>

#include "model/Figure.h"

class LevelFileReader {
public:
    // Fills `out` (its figures are overwritten in place, so a reused list allocates nothing
    // once warm) and the two descriptive texts. Keys may come in any order; unknown keys are
    // skipped; a missing name or colour reads as empty, a missing coordinate as 0. On failure
    // returns false with the reason in `error`; `out` may then hold a partial composition, so
    // callers read into a list nobody else sees.
    static bool Read(std::string_view text, Composition& out, std::string& title, std::string& areaSize,
                     std::string& error);
};
