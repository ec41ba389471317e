/*
 * Feeds argument lists to CommandLine::Parse and checks what comes back, without starting the
 * program. One test covers accepted worksheet options and the values they turn into, the other
 * covers refused ones and the exact text of the message. The tests share no state, and the exit
 * code tells the outcomes apart: -1 for accepted, 2 for refused.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

TEST(WorksheetCommandLineTest, WorksheetOptionsAreParsed) {
    struct Case {
        std::vector<std::string> args;
        std::string difficulty;
        int number;
        std::string language;
    };
    // Difficulty and language come back in one letter case: easy gives Easy, UK gives uk. The word
    // all becomes number 0, and a missing --language gives en. The third case puts --worksheet
    // last, so the order of options must not matter.
    const std::vector<Case> cases = {
        {{"--worksheet", "easy", "3", "--output", "a.pdf"}, "Easy", 3, "en"},
        {{"--worksheet", "Hard", "all", "--output", "a.pdf", "--language", "UK"}, "Hard", 0, "uk"},
        {{"--language", "ru", "--output", "a.pdf", "--worksheet", "Medium", "50"}, "Medium", 50, "ru"},
    };
    for (const Case& c : cases) {
        ParsedCommandLine p = CommandLine::Parse(c.args);
        ASSERT_EQ(p.exitCode, -1) << p.message;
        // Must stop the test on failure, because the lines below dereference worksheet.
        ASSERT_TRUE(p.options.worksheet);
        EXPECT_EQ(p.options.worksheet->difficulty, c.difficulty);
        EXPECT_EQ(p.options.worksheet->number, c.number);
        EXPECT_EQ(p.options.worksheet->language, c.language);
        EXPECT_EQ(p.options.worksheet->output, "a.pdf");
    }
}

TEST(WorksheetCommandLineTest, BadWorksheetOptionsGiveOneLine) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--worksheet", "Easy", "3"}, "gridpaper: --worksheet needs --output FILE.pdf"},
        {{"--worksheet", "Easy"}, "gridpaper: --worksheet needs a difficulty and a number or all, e.g. --worksheet Easy 3"},
        {{"--worksheet", "Tricky", "3", "--output", "a.pdf"},
         "gridpaper: bad difficulty 'Tricky' for --worksheet (expected Easy, Medium or Hard)"},
        {{"--worksheet", "Easy", "0", "--output", "a.pdf"},
         "gridpaper: bad level number '0' for --worksheet (expected a whole number from 1, or all)"},
        // A code's form only; whether the language table has it is known once the resources are.
        {{"--worksheet", "Easy", "1", "--output", "a.pdf", "--language", "d3"},
         "gridpaper: bad value 'd3' for --language (expected a code like en, ru, uk)"},
        {{"--output", "a.pdf"}, "gridpaper: --output and --language go with --worksheet"},
    };
    for (const auto& [args, message] : cases) {
        ParsedCommandLine p = CommandLine::Parse(args);
        EXPECT_EQ(p.exitCode, 2) << message;
        EXPECT_EQ(p.message, message);
    }
}
