#pragma once
// Parses the game's command line (see Usage()). main() calls Parse and, when it fails, prints
// the one-line message and exits with the given code; tests call it with argument lists.
#include <string>
#include <vector>

#include "app/LaunchOptions.h"

struct ParsedCommandLine {
    LaunchOptions options;
    int exitCode = -1;      // >= 0: exit now with this code (after printing message)
    std::string message;    // the line to print: an error, or the usage text for --help
};

class CommandLine {
public:
    // `args` without the program name.
    static ParsedCommandLine Parse(const std::vector<std::string>& args);
    static std::string Usage();
};
