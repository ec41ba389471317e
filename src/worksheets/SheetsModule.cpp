/*
 * Finds the drawing module, checks it and forwards the three write calls to its function table.
 * The first write triggers the search: Module tries the Candidates in order and keeps the first
 * one that Load accepts. The result, good or bad, is shared by all later writes.
 */
#include "worksheets/SheetsModule.h"

#include <dlfcn.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace Sheets {
namespace {
// Either `api` is set or `error` says why not.
struct Found {
    const SheetsApi* api = nullptr;
    std::string error;
};

const Found& Module() {
    // The static is initialised once, even with several threads. A failure is remembered too, so a
    // module installed while the game runs is found only after a restart.
    static const Found found = [] {
        Found f;
        std::string reasons;
        for (const std::string& file : Candidates()) {
            std::error_code ec;
            // Files that do not exist add no reason. If `reasons` stays empty to the end, the
            // message can say "is not installed" instead of "cannot be used".
            if (!fs::is_regular_file(file, ec)) continue;
            std::string why;
            if ((f.api = Load(file, why))) return f;
            reasons += (reasons.empty() ? "" : "; ") + why;
        }
        f.error = "the drawing module for sheets and pictures (" + std::string(kSheetsFile) + ") " +
                  (reasons.empty() ? "is not installed" : "cannot be used: " + reasons);
        return f;
    }();
    return found;
}
}  // namespace

std::vector<std::string> Candidates() {
    std::vector<std::string> out;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path dir = exe.parent_path();
        out.push_back((dir / kSheetsFile).string());  // a build folder
        // Goes by the binary's own place, so a moved install still finds its module: for
        // /opt/game/bin the search starts from /opt/game.
        out.push_back((dir.parent_path() / GRIDPAPER_INSTALL_LIBDIR / "gridpaper" / kSheetsFile).string());
    }
    out.push_back(std::string(GRIDPAPER_INSTALL_FULL_LIBDIR) + "/gridpaper/" + kSheetsFile);
    return out;
}

const SheetsApi* Load(const std::string& file, std::string& error) {
    // RTLD_NOW resolves all functions at once, so a missing one fails here with a reason and not
    // in the middle of a drawing. RTLD_LOCAL keeps the module's symbols from serving libraries
    // loaded later.
    void* lib = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);  // kept for the rest of the run
    if (!lib) {
        const char* why = dlerror();
        error = why ? why : "cannot load " + file;
        return nullptr;
    }
    using Entry = const SheetsApi* (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(lib, kSheetsEntry));
    const SheetsApi* api = entry ? entry() : nullptr;
    // The version is compared before any function pointer is used, because another version may lay
    // out the table differently. `api` points into the module and is invalid after dlclose.
    if (!api || api->version != SheetsApi::kVersion) {
        error = file + (api ? " is of another version of the game" : " is not the game's module");
        dlclose(lib);
        return nullptr;
    }
    // Must come before any drawing: the module's own DifficultyOf calls through a pointer that is
    // null until this is set.
    api->useDifficulties(&DifficultyOf);
    return api;
}

bool WritePdf(const std::string& path, const std::vector<WorksheetContent>& sheets, std::string& error) {
    const Found& m = Module();
    // The comma expression copies the remembered reason to the caller and then returns false.
    if (!m.api) return error = m.error, false;
    return m.api->writePdf(path, sheets, error);
}

bool WritePicture(const std::string& path, Level level, const Composition& picture, const std::string& name,
                  const std::string& date, std::string& error) {
    const Found& m = Module();
    if (!m.api) return error = m.error, false;
    return m.api->writePicture(path, level, picture, name, date, error);
}

bool WritePoster(const std::string& path, Level level, const std::vector<PosterPicture>& pictures,
                 const std::string& title, std::string& error) {
    const Found& m = Module();
    if (!m.api) return error = m.error, false;
    return m.api->writePoster(path, level, pictures, title, error);
}
}  // namespace Sheets
