/*
 * Answers questions about the machine from environment variables, network interfaces and values
 * set by callers, and hands links to xdg-open in a separate process. Overrides live in file-level
 * variables, where an empty string or a negative number means none was given. OpenWrittenFile
 * records its URL and then goes through OpenURL, so both meet the same checks in turn: the link's
 * form, headless mode, and the time since the last start.
 */
#include "platform/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>

#include "platform/Log.h"

extern char** environ;

namespace {
std::string g_dataPath;
std::string g_language;
int g_reach = -1;
Vector2 g_screen{540, 960};
bool g_headless = false;
std::set<std::string> g_writtenFiles;  // file:// URLs the game wrote and may open
}  // namespace

int Device::targetFrameRate = 60;
int Device::vSyncCount = 0;

std::string Device::PersistentDataPath() {
    // Worked out on the first call and kept, so later changes to the environment have no effect;
    // an empty variable counts as unset.
    if (g_dataPath.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && *xdg) g_dataPath = std::string(xdg) + "/gridpaper";
        else if (home && *home) g_dataPath = std::string(home) + "/.local/share/gridpaper";
        else g_dataPath = "./gridpaper-data";
    }
    // Tried on every call, which also covers an overridden path. A failure is swallowed in `ec`,
    // and the path is returned even if the folder could not be made.
    std::error_code ec;
    std::filesystem::create_directories(g_dataPath, ec);
    return g_dataPath;
}
void Device::SetPersistentDataPath(std::string path) { g_dataPath = std::move(path); }

std::string Device::SystemLanguage() {
    if (!g_language.empty()) return g_language;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string s(v);
        if (s == "C" || s == "POSIX" || s.rfind("C.", 0) == 0) return "en";
        std::string code;
        // Takes the leading letters in lower case: "de_DE.UTF-8" gives "de". A value that starts
        // with anything else yields no code, and the next variable is tried.
        for (char c : s) {
            if (!std::isalpha(static_cast<unsigned char>(c))) break;
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (!code.empty()) return code;
    }
    return "en";
}
void Device::SetSystemLanguage(std::string code) { g_language = std::move(code); }

bool Device::InternetReachable() {
    if (g_reach >= 0) return g_reach == 1;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        // An interface can be listed without an address, so the null check must come before
        // sa_family is read.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) || !(a->ifa_flags & IFF_RUNNING)) continue;
        if (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6) { up = true; break; }
    }
    freeifaddrs(list);
    return up;
}
void Device::SetReachabilityOverride(int value) { g_reach = value; }

Vector2 Device::ScreenSize() { return g_screen; }
void Device::SetScreenSize(Vector2 pixels) { g_screen = pixels; }
void Device::SetHeadless(bool headless) { g_headless = headless; }

bool Device::IsSafeUrl(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    // Compared as a whole string, so only the exact spelling FileUrl produced for an announced
    // file matches.
    if (starts("file://")) return g_writtenFiles.count(url) > 0;
    if (!(starts("https://") || starts("http://"))) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x21 || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
    return true;
}

std::string Device::FileUrl(const std::string& path) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string url = "file://";
    // Read as unsigned bytes, so that c >> 4 stays within 0 to 15 as an index: a space, 0x20,
    // becomes "%20".
    for (unsigned char c : std::filesystem::absolute(path).lexically_normal().string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

bool Device::OpenWrittenFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Log::Warning("Refused to open a file that is not there: " + path);
        return false;
    }
    std::string url = FileUrl(path);
    // Must come before OpenURL, whose check looks the URL up in this set.
    g_writtenFiles.insert(url);
    return OpenURL(url);
}

bool Device::OpenURL(const std::string& url) {
    if (!IsSafeUrl(url)) {
        Log::Warning("Refused to open a link that is not http(s): " + url);
        return false;
    }
    if (g_headless) {
        Log::Info("Open link: " + url);
        return false;
    }
    // A double tap, or a child tapping on and on, opens one browser window a second at most.
    static std::chrono::steady_clock::time_point lastOpened{};
    const auto now = std::chrono::steady_clock::now();
    // A zero time means nothing was opened yet, so the first link is never held back.
    if (lastOpened != std::chrono::steady_clock::time_point{} && now - lastOpened < std::chrono::seconds(1)) {
        Log::Info("Link not opened again within a second: " + url);
        return false;
    }
    pid_t pid = 0;
    char prog[] = "xdg-open";
    std::string arg = url;
    char* argv[] = {prog, arg.data(), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("Could not start xdg-open for " + url);
        return false;
    }
    // Set only after a successful start, so a failed one can be tried again at once.
    lastOpened = now;
    // Reaped whenever it ends, so no zombie stays while the game runs; the frame loop never waits.
    std::thread([pid] {
        // A signal can interrupt the wait with EINTR before the child ends, so it is repeated.
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}
