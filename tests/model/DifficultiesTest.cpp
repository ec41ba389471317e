/*
 * Holds the difficulty table against the level files on disk, then checks the lookups by level and
 * by name, including values that match no row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/CompositionsLoader.h"
#include "model/Difficulties.h"
#include "platform/Resources.h"

// Each row's level count is the number of files in its folder, numbered from 1 without a gap.
TEST(DifficultiesTest, EachRowsCountIsTheLevelFilesOfItsFolder) {
    for (const DifficultyRow& d : Difficulties::All()) {
        const auto folder = std::filesystem::path(Resources::Root()) / "PointSourceJsons" / std::string(d.name);
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) files += entry.path().extension() == ".json";
        EXPECT_EQ(files, d.levelCount) << d.name;
        // The count alone would accept files 1, 2 and 4 for a count of 3; asking for each number
        // finds the missing 3.
        for (int n = 1; n <= d.levelCount; ++n)
            EXPECT_TRUE(std::filesystem::exists(Resources::FullPath(CompositionsLoader::ResourceName(d.level, n) + ".json")))
                << d.name << " " << n;
        // Addresses are compared, so the lookup must return the table's own row, not an equal
        // copy.
        EXPECT_EQ(&DifficultyOf(d.level), &d);
        EXPECT_EQ(LevelName(d.level), d.name);
        EXPECT_GT(d.Span(), 0) << d.name;
    }
}

TEST(DifficultiesTest, NamesAreFoundIgnoringCaseAndUnknownValuesReadAsTheFirstRow) {
    struct Case {
        const char* given;
        const char* found;  // null: none
    };
    for (const Case& c : {Case{"Easy", "Easy"}, Case{"hard", "Hard"}, Case{"MEDIUM", "Medium"}, Case{"Hardest", nullptr},
                          Case{"", nullptr}, Case{"eas", nullptr}}) {
        // A missing row becomes "(none)" on both sides, so null is never dereferenced.
        const DifficultyRow* row = FindDifficulty(c.given);
        EXPECT_EQ(row ? std::string(row->name) : "(none)", c.found ? c.found : "(none)") << c.given;
    }
    // Count() is one past the last row and -1 lies before the first.
    EXPECT_EQ(DifficultyOf(static_cast<Level>(Difficulties::Count())).name, "Easy");
    EXPECT_EQ(DifficultyOf(static_cast<Level>(-1)).name, "Easy");
}
