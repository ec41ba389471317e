// gridpaper: the game's entry point. Parses the command line and runs the application.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "platform/Resources.h"
#include "worksheets/WorksheetCommand.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The command line names difficulties from the table of the resources the run will use
    // (a folder that does not exist is reported by the run itself).
    if (const char* env = std::getenv("GRIDPAPER_RESOURCES"); env && *env) Resources::SetRoot(env);
    ParsedCommandLine parsed = CommandLine::Parse(args);
    if (parsed.exitCode >= 0) {
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    if (const auto& sheet = parsed.options.worksheet)
        return WorksheetCommand::Run(sheet->difficulty, sheet->number, sheet->language, sheet->output,
                                     argc > 0 ? argv[0] : "");
    try {
        Application app(parsed.options, argc > 0 ? argv[0] : "");
        return app.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gridpaper: unexpected error: %s\n", e.what());
        return 1;
    }
}
