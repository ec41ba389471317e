/*
 * Builds worksheets from level numbers, for the command line and for the Print button. Run handles
 * the command line: it locates the resources, checks language and difficulty, then calls Write.
 * Write gathers the content of every requested level before it asks Sheets for the PDF, so a bad
 * level stops the run with the output file untouched.
 */
#include "worksheets/WorksheetCommand.h"

#include <cstdio>
#include <cstdlib>

#include "content/CompositionsLoader.h"
#include "content/LevelFileReader.h"
#include "model/Difficulties.h"
#include "model/LanguageTable.h"
#include "platform/Resources.h"
#include "worksheets/SheetsModule.h"
#include "worksheets/WorksheetTexts.h"

bool WorksheetCommand::Write(Level level, int number, const std::string& language, const std::string& output,
                             std::string& error) {
    WorksheetTexts texts;
    if (!texts.Load(language, error)) return false;
    const int count = DifficultyOf(level).levelCount;
    if (number < 0 || number > count) {
        error = "there is no level " + std::string(LevelName(level)) + " " + std::to_string(number) +
                " (1 to " + std::to_string(count) + ")";
        return false;
    }
    std::vector<WorksheetContent> sheets;
    // With number 0 and a count of 20 this runs from 1 to 20; with number 5 it runs once, for 5.
    for (int n = number == 0 ? 1 : number; n <= (number == 0 ? count : number); ++n) {
        std::string resource = CompositionsLoader::ResourceName(level, n);
        auto text = Resources::LoadText(resource);
        Composition picture;
        std::string title, area, reason;
        // A picture without lines is refused even if its file reads well. The order of tests below
        // matters: without text there is no reason yet, so "missing" is checked first, and an
        // empty reason after that means "no lines".
        if (!text || !LevelFileReader::Read(*text, picture, title, area, reason) || picture.empty()) {
            error = resource + ": " + (!text ? "missing" : reason.empty() ? "no lines" : reason);
            return false;
        }
        sheets.push_back(WorksheetContent::Make(level, n, title, picture, texts));
    }
    return Sheets::WritePdf(output, sheets, error);
}

// Returns 0 on success, 2 for an unknown language and 1 for the other failures.
int WorksheetCommand::Run(const std::string& difficulty, int number, const std::string& language,
                          const std::string& output, const std::string& argv0) {
    // An empty variable counts as unset. A folder that is set but wrong ends the run without
    // falling back to Locate, so a typing error does not quietly pick other resources.
    if (const char* env = std::getenv("GRIDPAPER_RESOURCES"); env && *env) {
        if (!Resources::SetRoot(env)) {
            std::fprintf(stderr, "gridpaper: the resources folder '%s' does not exist\n", env);
            return 1;
        }
    } else if (!Resources::Locate(argv0)) {
        std::fprintf(stderr, "gridpaper: resources folder not found\n");
        return 1;
    }
    if (!LanguageTable::Current().FindCode(language)) {
        std::fprintf(stderr, "gridpaper: bad value '%s' for --language (expected %s)\n", language.c_str(),
                     LanguageTable::Current().CodeList(false).c_str());
        return 2;
    }
    const DifficultyRow* row = FindDifficulty(difficulty);
    if (!row) {
        std::fprintf(stderr, "gridpaper: there is no difficulty '%s'\n", difficulty.c_str());
        return 1;
    }
    const Level level = row->level;
    std::string error;
    if (!Write(level, number, language, output, error)) {
        std::fprintf(stderr, "gridpaper: %s\n", error.c_str());
        return 1;
    }
    // Only the path goes to standard output and errors go to stderr, so a script can read the
    // result directly.
    std::printf("%s\n", output.c_str());
    return 0;
}
