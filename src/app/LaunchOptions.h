#pragma once
// What the command line asked for; CommandLine fills it, Application applies it.
#include <optional>
#include <string>

#include "platform/Math.h"

struct LaunchOptions {
    std::string dataDir;          // empty: the default data folder
    Vector2 size{540, 960};       // window (or headless surface) in pixels
    std::string systemLanguage;   // empty: from the environment
    int reachability = -1;        // -1 detect, 0 offline, 1 online
    bool headless = false;
    std::string scriptPath;
    std::string logPath;
    bool verbose = false;         // the per-event trace lines on the terminal too
    struct Level {
        std::string difficulty;   // Easy, Medium or Hard
        int number = 1;           // 1-based
    };
    std::optional<Level> level;
    // --worksheet: write a printable PDF and exit.
    struct Worksheet {
        std::string difficulty;   // Easy, Medium or Hard
        int number = 0;           // 0: every level of the difficulty
        std::string output;
        std::string language;     // a code of the language table; its first when not given
    };
    std::optional<Worksheet> worksheet;
    std::string renderer;         // "software", "accelerated", or empty: chosen at start
};
