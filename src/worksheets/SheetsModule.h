#pragma once
// Worksheets (PDF) and saved pictures (PNG) are drawn with Cairo and Pango, which nothing else
// in the game needs: that drawing is a module of its own (libgridpaper_sheets.so), loaded the
// first time a sheet or picture is written, so those libraries are not loaded at every start.
// It sits next to the binary in a build folder, and in <lib>/gridpaper when installed.
#include <string>
#include <vector>

#include "model/Difficulties.h"
#include "worksheets/PicturePng.h"
#include "worksheets/WorksheetContent.h"

// What the module gives; kVersion changes with the table, so a stale module is refused.
struct SheetsApi {
    static constexpr int kVersion = 1;
    int version;
    bool (*writePdf)(const std::string& path, const std::vector<WorksheetContent>& sheets, std::string& error);
    bool (*writePicture)(const std::string& path, Level level, const Composition& picture, const std::string& name,
                         const std::string& date, std::string& error);
    bool (*writePoster)(const std::string& path, Level level, const std::vector<PosterPicture>& pictures,
                        const std::string& title, std::string& error);
    // The difficulty table is the game's (read from its resources): the module asks it there.
    void (*useDifficulties)(const DifficultyRow& (*difficultyOf)(Level));
};
// The module's one exported function returns its table.
inline constexpr const char* kSheetsEntry = "gridpaper_sheets_api";
inline constexpr const char* kSheetsFile = "libgridpaper_sheets.so";

namespace Sheets {
// As PdfWorksheet::Write, PicturePng::Write and PicturePng::WritePoster, through the module;
// false with the reason when the module cannot be loaded.
bool WritePdf(const std::string& path, const std::vector<WorksheetContent>& sheets, std::string& error);
bool WritePicture(const std::string& path, Level level, const Composition& picture, const std::string& name,
                  const std::string& date, std::string& error);
bool WritePoster(const std::string& path, Level level, const std::vector<PosterPicture>& pictures,
                 const std::string& title, std::string& error);

// The module at `file`, checked; nullptr with the reason when it cannot be used.
const SheetsApi* Load(const std::string& file, std::string& error);
// Where the game looks for it, in order.
std::vector<std::string> Candidates();
}  // namespace Sheets
