/*
 * Turns a level, or a picture handed in by the caller, into a PDF or PNG file and reports the
 * outcome as a KeepOutcome. Each save loads the words of the selected language first, then the
 * level files it needs, and claims a file name only after that, so a failure in those steps leaves
 * nothing on disk. The drawing goes through Sheets, for a numbered worksheet by way of
 * WorksheetCommand::Write. Failures end in Failed, which logs the reason and words the player's
 * line. No state is kept between calls.
 */
#include "worksheets/PictureKeeper.h"

#include <ctime>
#include <filesystem>

#include "content/CompositionsLoader.h"
#include "content/LevelFileReader.h"
#include "localization/LocalizationManager.h"
#include "model/LanguageTable.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/UserFolders.h"
#include "worksheets/SheetsModule.h"
#include "worksheets/WorksheetCommand.h"
#include "worksheets/WorksheetContent.h"
#include "worksheets/WorksheetTexts.h"

namespace {
constexpr const char* kTable = "Worksheet";

struct Loaded {
    Composition picture;
    std::string title;
};

// Puts the resource name in front of the reader's reason, so the log tells which level failed.
// `out` is meant to be used only after true.
bool Load(Level level, int number, Loaded& out, std::string& error) {
    std::string resource = CompositionsLoader::ResourceName(level, number);
    auto text = Resources::LoadText(resource);
    std::string area;
    if (!text) error = resource + ": missing";
    else if (!LevelFileReader::Read(*text, out.picture, out.title, area, error)) error = resource + ": " + error;
    else return true;
    return false;
}

// The reason goes to the log, while the player's line names the path. With no path yet, the reason
// takes its place in that line.
KeepOutcome Failed(const WorksheetTexts& texts, const std::string& path, const std::string& error) {
    Log::Error("Could not save " + (path.empty() ? std::string("a file") : path) + ": " + error);
    std::error_code ec;
    // Removes the file only if it is still empty, so a failed save leaves no blank document
    // behind. For a file that does not exist, file_size sets `ec` and returns the largest value,
    // not 0, so nothing is removed.
    if (!path.empty() && std::filesystem::file_size(path, ec) == 0) std::filesystem::remove(path, ec);
    return {false, path, texts.Format(kTable, "saveFailed", path.empty() ? error : path)};
}

// An untitled level is called by its number, a titled one by its translated title.
std::string PictureName(const WorksheetTexts& texts, const Loaded& l, int number) {
    return l.title.empty() ? texts.Format(kTable, "picture", std::to_string(number)) : texts.PictureName(l.title);
}
}  // namespace

// Returns an empty string when the words or the level cannot be read; the reason is dropped here,
// not logged.
std::string PictureKeeper::Name(Level level, int number) {
    WorksheetTexts texts;
    std::string error;
    Loaded l;
    if (!texts.Load(LocalizationManager::SelectedLocaleCode(), error) || !Load(level, number, l, error)) return {};
    return PictureName(texts, l, number);
}

std::string PictureKeeper::Today(const std::string& language) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A language with month names writes "25 Dec 2026", the others "25.12.2026".
    const LanguageRow* row = LanguageTable::Current().FindCode(language);
    char buf[64];
    // The row must hold exactly 12 names because tm_mon, 0 to 11, indexes it directly. tm_year
    // counts from 1900, so 126 gives 2026. In the other branch tm_mon needs the + 1: December is
    // 11 and prints as 12.
    if (row && row->months.size() == 12)
        std::snprintf(buf, sizeof buf, "%d %s %d", local.tm_mday, row->months[static_cast<size_t>(local.tm_mon)].c_str(),
                      local.tm_year + 1900);
    else
        std::snprintf(buf, sizeof buf, "%02d.%02d.%d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    return buf;
}

// The level is loaded here only for its name, which the file name needs. WorksheetCommand::Write
// reads it again by number when it builds the sheet.
KeepOutcome PictureKeeper::Print(Level level, int number) {
    const std::string language = LocalizationManager::SelectedLocaleCode();
    WorksheetTexts texts;
    std::string error;
    Loaded l;
    if (!texts.Load(language, error) || !Load(level, number, l, error)) return Failed(texts, "", error);
    // `error` is passed by reference and also captured by the lambda. Printed therefore sees the
    // reason that the lambda writes later, during write(path); a copy would still be empty.
    return Printed(texts, PictureName(texts, l, number),
                   [&](const std::string& path) { return WorksheetCommand::Write(level, number, language, path, error); },
                   error);
}

KeepOutcome PictureKeeper::Print(Level level, const Composition& picture, const std::string& title) {
    WorksheetTexts texts;
    std::string error;
    if (!texts.Load(LocalizationManager::SelectedLocaleCode(), error)) return Failed(texts, "", error);
    // Number 0 stands for no number. Make would put it into the heading, which is why the heading
    // is replaced below.
    WorksheetContent sheet = WorksheetContent::Make(level, 0, title, picture, texts);
    // No number to show, and the name stays for the answer key.
    sheet.heading = texts.Difficulty(level) + "  \u00b7  " + texts.Range(level);
    return Printed(texts, title, [&](const std::string& path) { return Sheets::WritePdf(path, {sheet}, error); },
                   error);
}

// `error` must be the same string that `write` fills, as it is read only after `write` has failed.
// The file is opened only once writing has succeeded.
KeepOutcome PictureKeeper::Printed(const WorksheetTexts& texts, const std::string& name,
                                   const std::function<bool(const std::string&)>& write, const std::string& error) {
    std::string path = UserFolders::ClaimNewFile(UserFolders::Documents(), "Gridpaper - " + UserFolders::SafeStem(name), ".pdf");
    if (path.empty()) return Failed(texts, "", "no new file name in " + UserFolders::Documents());
    if (!write(path)) return Failed(texts, path, error);
    Log::Info("Worksheet written: " + path);
    Device::OpenWrittenFile(path);
    return {true, path, texts.Format(kTable, "worksheetSaved", path)};
}

// Resolves the number to a picture and a name, then hands over to the other overload, which loads
// the words again for its own messages.
KeepOutcome PictureKeeper::SavePicture(Level level, int number) {
    std::string error;
    Loaded l;
    WorksheetTexts texts;
    if (!texts.Load(LocalizationManager::SelectedLocaleCode(), error) || !Load(level, number, l, error))
        return Failed(texts, "", error);
    return SavePicture(level, l.picture, PictureName(texts, l, number));
}

KeepOutcome PictureKeeper::SavePicture(Level level, const Composition& picture, const std::string& name) {
    const std::string language = LocalizationManager::SelectedLocaleCode();
    WorksheetTexts texts;
    std::string error;
    if (!texts.Load(language, error)) return Failed(texts, "", error);
    std::string path = UserFolders::ClaimNewFile(UserFolders::Pictures(), "Gridpaper - " + UserFolders::SafeStem(name), ".png");
    if (path.empty()) return Failed(texts, "", "no new file name in " + UserFolders::Pictures());
    // `name` is drawn as it is given, while the file name uses its SafeStem form.
    if (!Sheets::WritePicture(path, level, picture, name, Today(language), error)) return Failed(texts, path, error);
    Log::Info("Picture saved: " + path);
    return {true, path, texts.Format(kTable, "pictureSaved", path)};
}

// One unreadable level stops the whole poster, before a file name is claimed, so a poster is not
// written with gaps.
KeepOutcome PictureKeeper::SavePoster(Level level, const std::vector<int>& numbers) {
    const std::string language = LocalizationManager::SelectedLocaleCode();
    WorksheetTexts texts;
    std::string error;
    if (!texts.Load(language, error)) return Failed(texts, "", error);
    std::vector<PosterPicture> pictures;
    for (int n : numbers) {
        Loaded l;
        if (!Load(level, n, l, error)) return Failed(texts, "", error);
        // Only the picture is moved out of `l`. The name is made from the title, and the braces
        // evaluate it first.
        pictures.push_back({PictureName(texts, l, n), std::move(l.picture)});
    }
    const std::string difficulty = texts.Difficulty(level);
    std::string path = UserFolders::ClaimNewFile(UserFolders::Pictures(), "Gridpaper - " + UserFolders::SafeStem(difficulty), ".png");
    if (path.empty()) return Failed(texts, "", "no new file name in " + UserFolders::Pictures());
    if (!Sheets::WritePoster(path, level, pictures, "Gridpaper  \u00b7  " + difficulty + "  \u00b7  " + texts.Range(level), error))
        return Failed(texts, path, error);
    Log::Info("Poster saved: " + path);
    return {true, path, texts.Format(kTable, "posterSaved", path)};
}
