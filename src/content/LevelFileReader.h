#pragma once
// Reads the text of one level file straight into a composition: one figure of one line per task,
// in task order. A purpose-built JSON reader: level loads happen at every level start and once
// per thumbnail of the collection screen, and a general JSON tree costs several times more than
// the file is worth. It still checks the whole text is valid JSON. Used by CompositionsLoader.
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
