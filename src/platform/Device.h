#pragma once
// What the game asks of the device: the persistent data folder, the system language, the
// screen size, internet reachability, pausing, and opening a link with the system.
#include <string>

#include "platform/Math.h"

class Device {
public:
    // $XDG_DATA_HOME/gridpaper, else ~/.local/share/gridpaper; --data-dir overrides. Created on use.
    static std::string PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // Two-letter code of the system language ("en", "ru", "uk", "de", ...), from LC_ALL,
    // LC_MESSAGES or LANG; --system-language overrides.
    static std::string SystemLanguage();
    static void SetSystemLanguage(std::string code);
    // True when a network interface other than loopback is up; --online/--offline override.
    static bool InternetReachable();
    static void SetReachabilityOverride(int value);  // -1 none, 0 offline, 1 online
    static Vector2 ScreenSize();
    static void SetScreenSize(Vector2 pixels);
    // Opens an http(s) link with the system (xdg-open, no shell). Anything else is refused and
    // logged. In headless mode links are only logged. Returns whether it was started.
    static bool OpenURL(const std::string& url);
    // Opens a file the game has just written (a worksheet) with the system viewer: its
    // file:// URL is the one link besides http(s) that OpenURL lets through, and only for
    // files announced here. Returns whether the viewer was started.
    static bool OpenWrittenFile(const std::string& path);
    // file:///a/b%20c.pdf for /a/b c.pdf (an absolute path).
    static std::string FileUrl(const std::string& path);
    static void SetHeadless(bool headless);
    static bool IsSafeUrl(const std::string& url);
    static int targetFrameRate;
    static int vSyncCount;
};
