// The drawing module's entry (see SheetsModule.h): built into libgridpaper_sheets.so only.
#include "model/Difficulties.h"
#include "worksheets/PdfWorksheet.h"
#include "worksheets/PicturePng.h"
#include "worksheets/SheetsModule.h"

namespace {
const DifficultyRow& (*gDifficultyOf)(Level) = nullptr;
void UseDifficulties(const DifficultyRow& (*difficultyOf)(Level)) { gDifficultyOf = difficultyOf; }
}  // namespace

// The grid frames ask for a difficulty's range here; the answer comes from the game's table.
const DifficultyRow& DifficultyOf(Level level) { return gDifficultyOf(level); }

extern "C" __attribute__((visibility("default"))) const SheetsApi* gridpaper_sheets_api() {
    static const SheetsApi api{SheetsApi::kVersion, &PdfWorksheet::Write, &PicturePng::Write, &PicturePng::WritePoster,
                               &UseDifficulties};
    return &api;
}
