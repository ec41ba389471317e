#pragma once
// Runs the real gridpaper binary for the command-line and script tests and collects its exit
// code and output.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct BinaryRun {
    int code = -1;
    std::string out, err;

    // `env` entries are put before the command ("SDL_VIDEODRIVER=dummy").
    static BinaryRun Of(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
        namespace fs = std::filesystem;
        fs::path dir = fs::temp_directory_path() / ("gridpaper_run_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        std::string cmd = "env";
        // Appended piece by piece: `" " + text` makes g++ 12 -O3 warn (-Wrestrict) wrongly.
        for (const auto& e : env) (cmd += ' ') += Quote(e);
        (cmd += ' ') += Quote(GRIDPAPER_BINARY);
        for (const auto& a : args) (cmd += ' ') += Quote(a);
        cmd += " </dev/null >" + Quote((dir / "out").string()) + " 2>" + Quote((dir / "err").string());
        BinaryRun r;
        int status = std::system(cmd.c_str());
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = Read(dir / "out");
        r.err = Read(dir / "err");
        std::error_code ignored;
        fs::remove_all(dir, ignored);  // one folder per test process; leave /tmp as found
        return r;
    }
    // The lines of stderr that are not log lines.
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> lines;
        std::istringstream in(err);
        for (std::string l; std::getline(in, l);)
            if (l.rfind("[", 0) != 0) lines.push_back(l);
        return lines;
    }

private:
    static std::string Quote(const std::string& s) {
        std::string q = "'";
        for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return q + "'";
    }
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};
