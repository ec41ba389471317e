#pragma once
// The `--worksheet DIFFICULTY N|all --output FILE.pdf [--language CODE]` run: reads the level
// files, writes the PDF and exits without a window. Also used by the game's Print button for the
// one level on the screen.
#include <string>

#include "model/Level.h"

class WorksheetCommand {
public:
    // `number` 0 means every level of the difficulty. Resources must be located already. Returns
    // false with a one-line reason.
    static bool Write(Level level, int number, const std::string& language, const std::string& output,
                      std::string& error);
    // main() calls this for --worksheet; prints the outcome and returns the exit code.
    static int Run(const std::string& difficulty, int number, const std::string& language, const std::string& output,
                   const std::string& argv0);
};
