/*
 * Finds the user's folders and reserves file names in them. Find tries the environment, then the
 * user-dirs.dirs file, and falls back to the home folder when the result is not an existing
 * directory. ClaimNewFile creates the file it names, so the name stays taken until the caller
 * writes to it.
 */
#include "platform/UserFolders.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
std::string Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : ".";
}

// user-dirs.dirs lines look like XDG_PICTURES_DIR="$HOME/Pictures".
std::string FromUserDirsFile(const std::string& key) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    fs::path file = (config && *config ? fs::path(config) : fs::path(Home()) / ".config") / "user-dirs.dirs";
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // The "=" makes the whole key match, not just a prefix of a longer one; commented lines
        // fail the test too.
        if (line.rfind(key + "=", 0) != 0) continue;
        std::string value = line.substr(key.size() + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // Five is the length of "$HOME", so "$HOME/Pictures" keeps "/Pictures" after the real home
        // path.
        if (value.rfind("$HOME", 0) == 0) value = Home() + value.substr(5);
        return value;
    }
    return {};
}
}  // namespace

std::string UserFolders::Find(const char* key) {
    std::string dir;
    if (const char* env = std::getenv(key); env && *env) dir = env;
    if (dir.empty()) dir = FromUserDirsFile(key);
    std::error_code ec;
    // The home folder itself is what user-dirs.dirs says for a folder the user switched off.
    if (!dir.empty() && fs::is_directory(dir, ec)) return dir;
    return Home();
}

std::string UserFolders::Documents() { return Find("XDG_DOCUMENTS_DIR"); }
std::string UserFolders::Pictures() { return Find("XDG_PICTURES_DIR"); }

std::string UserFolders::ClaimNewFile(const std::string& folder, const std::string& stem, const std::string& extension) {
    for (int n = 1; n < 10000; ++n) {
        std::string name = stem + (n == 1 ? "" : " (" + std::to_string(n) + ")") + extension;
        std::string path = (fs::path(folder) / name).string();
        // O_EXCL makes the check and the creation one step, so another process cannot take the
        // name in between.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        // Any other error, such as a missing folder, ends the search, as another number would not
        // help.
        if (errno != EEXIST) return {};
    }
    return {};
}

std::string UserFolders::SafeStem(const std::string& name) {
    std::string out;
    for (unsigned char c : name) out += (c < 0x20 || c == '/' || c == '\\') ? '_' : static_cast<char>(c);
    return out.empty() || out == "." || out == ".." ? "picture" : out;
}
