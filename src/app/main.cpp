// gridpaper: the game's entry point. Parses the command line and runs the application.
#include <cstdio>
#include <exception>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "worksheets/WorksheetCommand.h"

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Texture pixels come and go as the renderer's caches turn over. With glibc's default the
    // threshold for giving big blocks their own mapping rises after the first frees, and the
    // pixels then land in the heap among small blocks. A fixed threshold keeps them in their own
    // mappings, which go back to the system when freed (the rest of the heap is handed back by
    // Memory::ReturnFreedMemory).
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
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
