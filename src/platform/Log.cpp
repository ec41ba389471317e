/*
 * Sends log lines to stderr, an optional file, a capped in-memory list and one listener. Write()
 * is the single path to all four, and the setters only change the state it consults. That state
 * sits in function-local statics, built on first use, so a line logged during static
 * initialisation finds it ready.
 */
#include "platform/Log.h"

#include <cstdio>
#include <deque>
#include <fstream>

namespace {
constexpr size_t kRecentMax = 2000;
std::vector<Log::Entry>& RecentLines() { static std::vector<Log::Entry> lines; return lines; }
std::ofstream& File() { static std::ofstream f; return f; }
bool& Quiet() { static bool q = false; return q; }
bool& Verbose() { static bool v = false; return v; }
std::function<void(const Log::Entry&)>& Listener() { static std::function<void(const Log::Entry&)> l; return l; }
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
        case LogLevel::Debug: return "[debug] ";
        default: return "[info] ";
    }
}
}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
    if (!Quiet() && (level != LogLevel::Debug || Verbose())) std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
    if (File().is_open()) File() << Prefix(level) << line << '\n' << std::flush;
    auto& recent = RecentLines();
    // At 2000 lines the oldest 1000 go in one step, so the costly shift at the front happens once
    // per 1000 lines rather than on each; the new line then makes 1001.
    if (recent.size() >= kRecentMax) recent.erase(recent.begin(), recent.begin() + kRecentMax / 2);
    recent.push_back({level, line});
    if (Listener()) Listener()(recent.back());
}

bool Log::OpenFile(const std::string& path) {
    File().open(path, std::ios::app);
    return File().is_open();
}
const std::vector<Log::Entry>& Log::Recent() { return RecentLines(); }
void Log::ClearRecent() { RecentLines().clear(); }
bool Log::Contains(const std::string& text) { return Count(text) > 0; }
// Compares whole texts without the level prefix, which is added on output only.
int Log::Count(const std::string& text) {
    int n = 0;
    for (const auto& e : RecentLines()) n += e.text == text;
    return n;
}
void Log::SetQuiet(bool quiet) { Quiet() = quiet; }
void Log::SetVerbose(bool verbose) { Verbose() = verbose; }
void Log::SetListener(std::function<void(const Entry&)> listener) { Listener() = std::move(listener); }
