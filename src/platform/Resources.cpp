/*
 * Holds one process-wide resource root and resolves names against it. LoadText, List and FullPath
 * all go through Root(), which searches for the folder on first use unless Locate or SetRoot has
 * already set one. A later successful Locate or SetRoot replaces the root for the calls that
 * follow.
 */
#include "platform/Resources.h"

#include <algorithm>
#include <filesystem>

#include "platform/RegularFile.h"

namespace fs = std::filesystem;

namespace {
std::string& RootRef() {
    static std::string root;
    return root;
}
// Either folder is enough. The error_code overload makes a missing or unreadable path count as
// false instead of throwing.
bool IsRoot(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p / "PointSourceJsons", ec) || fs::is_directory(p / "sprites", ec);
}
}  // namespace

const std::string& Resources::Root() {
    // If nothing is found the root stays empty, and the next call searches again.
    if (RootRef().empty()) Locate("");
    return RootRef();
}

bool Resources::SetRoot(const std::string& root) {
    std::error_code ec;
    // Any existing folder is accepted, without the IsRoot test; on failure the old root stays.
    if (!fs::is_directory(root, ec)) return false;
    RootRef() = root;
    return true;
}

namespace {
std::string FindRoot(const std::string& argv0) {
    std::vector<fs::path> candidates;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec && !argv0.empty()) exe = fs::absolute(argv0, ec);
    if (!exe.empty()) {
        fs::path dir = exe.parent_path();
        // For /usr/bin/app this tries /usr/bin/resources, then /usr/share/gridpaper/resources; the
        // first candidate that passes IsRoot wins.
        candidates.push_back(dir / "resources");
        candidates.push_back(dir.parent_path() / "share" / "gridpaper" / "resources");
    }
#ifdef GRIDPAPER_INSTALL_RESOURCES
    candidates.emplace_back(GRIDPAPER_INSTALL_RESOURCES);
#endif
#ifdef GRIDPAPER_SOURCE_RESOURCES
    candidates.emplace_back(GRIDPAPER_SOURCE_RESOURCES);
#endif
    for (auto& c : candidates)
        if (IsRoot(c)) return c.string();
    return {};
}
}  // namespace

bool Resources::Locate(const std::string& argv0) {
    std::string found = FindRoot(argv0);
    if (found.empty()) return false;
    RootRef() = found;
    return true;
}

const std::string& Resources::LocatedRoot() {
    static const std::string located = FindRoot("");
    return located;
}

std::string Resources::FullPath(const std::string& relative) { return (fs::path(Root()) / relative).string(); }

std::optional<std::string> Resources::LoadText(const std::string& name, std::string* error) {
    std::string path = Root();
    path += '/';
    path += name;
    if (!fs::path(name).has_extension()) path += ".json";
    auto contents = RegularFile::Read(path);
    if (contents.ok()) return std::move(contents.text);
    if (error) *error = contents.status == RegularFile::Status::Missing ? "no such resource" : path + ": " + contents.reason;
    return std::nullopt;
}

std::vector<std::string> Resources::List(const std::string& folder, const std::string& extension) {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(fs::path(Root()) / folder, ec)) {
        if (!e.is_regular_file()) continue;
        // path::extension() includes the dot, so ".json" matches and "json" does not.
        if (!extension.empty() && e.path().extension() != extension) continue;
        out.push_back(e.path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}
