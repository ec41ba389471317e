/*
 * Checks how a picture becomes dictation text: Build joins its lines into runs of points, and
 * RunText writes one run as a colour name and a chain of coordinates.
 */
#include "worksheets/Dictation.h"

#include <gtest/gtest.h>

namespace {
// A figure of a single line, so a picture in these tests is a plain list of lines.
Figure Seg(ColorIndex c, const char* a, float ax, float ay, const char* b, float bx, float by) {
    return {c, {Line{{ax, ay}, {bx, by}, a, b}}};
}
}  // namespace

// A pencil keeps going while the colour stays and each line starts where the last ended.
TEST(DictationTest, RunsBreakAtAColourChangeOrAJump) {
    const auto B = ColorIndex::Blue, G = ColorIndex::Green;
    struct Case {
        const char* what;
        Composition picture;
        std::vector<size_t> runLengths;  // points per run
    };
    const std::vector<Case> cases = {
        {"one chain", {Seg(B, "A", 1, 2, "B", 3, 4), Seg(B, "B", 3, 4, "C", 3, 5)}, {3}},
        {"colour change at a shared point", {Seg(B, "A", 1, 2, "B", 3, 4), Seg(G, "B", 3, 4, "C", 3, 5)}, {2, 2}},
        {"jump to another point", {Seg(B, "A", 1, 2, "B", 3, 4), Seg(B, "C", 0, 0, "D", 1, 1)}, {2, 2}},
        {"same place, other name", {Seg(B, "A", 1, 2, "B", 3, 4), Seg(B, "K", 3, 4, "C", 3, 5)}, {2, 2}},
        {"closed loop back to the start",
         {Seg(B, "A", 0, 0, "B", 2, 0), Seg(B, "B", 2, 0, "C", 1, 2), Seg(B, "C", 1, 2, "A", 0, 0)}, {4}},
        {"nothing", {}, {}},
    };
    // A joined line adds only its end point: two lines in a chain give 3 points, and a closed loop
    // of three gives 4, as A is listed again at the end. Joining needs the same place and the same
    // name, and an empty picture gives no runs.
    for (const Case& c : cases) {
        auto runs = Dictation::Build(c.picture);
        std::vector<size_t> lengths;
        for (const auto& r : runs) lengths.push_back(r.points.size());
        EXPECT_EQ(lengths, c.runLengths) << c.what;
    }
}

TEST(DictationTest, RunTextNamesTheColourAndEveryPointWithATrueMinus) {
    Composition picture = {Seg(ColorIndex::Red, "A", -3, 2, "B", 0, -5), Seg(ColorIndex::Red, "B", 0, -5, "C", 4, 0)};
    auto runs = Dictation::Build(picture);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].color, ColorIndex::Red);
    EXPECT_EQ(Dictation::RunText(runs[0], "Red"),
              "Red: A(\u22123; 2) \u2192 B(0; \u22125) \u2192 C(4; 0)");
    EXPECT_EQ(Dictation::Number(-10), "\u221210");
    // Zero carries no sign.
    EXPECT_EQ(Dictation::Number(0), "0");
}
