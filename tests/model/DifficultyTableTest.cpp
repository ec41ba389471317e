// The difficulty table's file: what a row must hold, and what follows from its range.
#include <gtest/gtest.h>

#include <string>

#include "model/Difficulties.h"

namespace {
// The two keys are built from the name, so Row("Easy", 3, 0, 5) carries "levelEasy" and
// "rangeEasy". The color goes in as given, which lets a case pass one that is not a hex value.
std::string Row(const std::string& name, int levels, int lowest, int highest, const std::string& color = "#3DA35D") {
    return R"({"name": ")" + name + R"(", "nameKey": "level)" + name + R"(", "rangeKey": "range)" + name +
           R"(", "levels": )" + std::to_string(levels) + R"(, "lowest": )" + std::to_string(lowest) +
           R"(, "highest": )" + std::to_string(highest) + R"(, "menuColor": ")" + color +
           R"(", "pictogram": "sprites/difficulty_easy"})";
}
std::string Table(const std::string& rows) { return R"({"difficulties": [)" + rows + "]}"; }
}  // namespace

TEST(DifficultyTableTest, ABadTableIsRefusedWithTheReason) {
    struct Case {
        std::string text;
        const char* reason;  // a part of the error
    };
    // Past the first two cases each text spoils its rows in one way, so the reason found belongs
    // to that rule. "Easy" beside "easy" shows that names are compared without regard to case, and
    // levels given as "3" shows that a number in quotes is not taken for a number.
    const Case cases[] = {
        {"not json", "\"difficulties\" array"},
        {Table(""), "no rows"},
        {Table(Row("Easy", 0, 0, 5)), "has no levels"},
        {Table(Row("Easy", 3, 5, 5)), "highest must be above lowest"},
        {Table(Row("Easy", 3, 0, 5, "green")), "menuColor"},
        {Table(Row("Easy", 3, 0, 5) + "," + Row("easy", 3, 0, 10)), "is taken"},
        {Table(R"({"name": "Easy", "levels": 3})"), "are texts"},
        {Table(R"({"name": "Easy", "nameKey": "a", "rangeKey": "b", "menuColor": "#000000", "pictogram": "c", "levels": "3", "lowest": 0, "highest": 5})"),
         "whole numbers"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_TRUE(Difficulties::Parse(c.text, &error).empty()) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(DifficultyTableTest, RowsTakeTheirPlaceAsLevelAndTheFieldFollowsTheRange) {
    std::string error;
    const auto rows = Difficulties::Parse(Table(Row("Easy", 30, 0, 5, "#4c9aFF") + "," + Row("Hard", 117, -5, 5) + "," +
                                                Row("Giant", 2, -10, 10)),
                                          &error);
    ASSERT_EQ(rows.size(), 3u) << error;
    // The level comes from the position in the array, not from the name: Giant stands third here,
    // so it gets 2.
    EXPECT_EQ(rows[2].level, static_cast<Level>(2));
    EXPECT_EQ(rows[0].menuColor, 0x4C9AFFu);
    EXPECT_EQ(rows[0].nameKey, "levelEasy");
    struct Expect {
        float cellsPerUnit, rulingsPerCell;
        int numberStep;
        bool axesInside;
        const char* area;
    };
    // The field stays ten cells wide whatever the range: 5 units at 2 cells, 10 at 1 and 20 at
    // 0.5. Giant's half cell per unit has 2 rulings per cell, so there is still a ruling for every
    // unit, while the numbers go in steps of 2. The axes are inside once the range has 0 between
    // its ends, and not when 0 is the lowest value.
    const Expect expected[] = {{2, 1, 1, false, "0..5"}, {1, 1, 1, true, "-5..5"}, {0.5f, 2, 2, true, "-10..10"}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_FLOAT_EQ(rows[i].CellsPerUnit(), expected[i].cellsPerUnit);
        EXPECT_FLOAT_EQ(rows[i].RulingsPerCell(), expected[i].rulingsPerCell);
        EXPECT_EQ(rows[i].NumberStep(), expected[i].numberStep);
        EXPECT_EQ(rows[i].AxesInside(), expected[i].axesInside);
        EXPECT_EQ(rows[i].AreaSize(), expected[i].area);
    }
}
