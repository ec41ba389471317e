#pragma once
// Plain log lines at four levels. Everything goes to stderr, except debug lines (the per-event
// trace), which the terminal shows only with `--verbose`; `--log FILE` adds a file that has them
// all. Tests capture lines to check the exact texts the game promises.
#include <functional>
#include <string>
#include <vector>

enum class LogLevel { Info, Warning, Error, Debug };

class Log {
public:
    static void Debug(const std::string& line) { Write(LogLevel::Debug, line); }
    static void Info(const std::string& line) { Write(LogLevel::Info, line); }
    static void Warning(const std::string& line) { Write(LogLevel::Warning, line); }
    static void Error(const std::string& line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, const std::string& line);

    // Opens (appends to) a log file besides stderr; false when it cannot be opened.
    static bool OpenFile(const std::string& path);
    // Lines are also kept in memory (the last few hundred) for the on-screen log panel and tests.
    struct Entry { LogLevel level; std::string text; };
    static const std::vector<Entry>& Recent();
    static void ClearRecent();
    static bool Contains(const std::string& text);  // any recent line equal to text
    static int Count(const std::string& text);      // recent lines equal to text
    static void SetQuiet(bool quiet);               // tests silence stderr
    static void SetVerbose(bool verbose);           // debug lines on stderr too (--verbose)
    // Called for every line (the log overlay listens); one listener.
    static void SetListener(std::function<void(const Entry&)> listener);
};
