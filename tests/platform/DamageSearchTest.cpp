// Finding what changed between two frames: the alignment of two command lists, the few
// rectangles the changes are gathered into, and the part of the screen a frame then redraws.
#include <gtest/gtest.h>

#include <random>

#include "platform/DamageRegion.h"
#include "platform/DrawList.h"
#include "platform/SequenceDiff.h"

namespace {
// Random sequences, hand-placed boxes and recorded frames go through sequence_diff::Align,
// DamageRegion and DrawList in turn, each checked against an answer worked out apart from the code
// under test. LongestCommon fills the full quadratic table to give the length an alignment has to
// reach, and Kept turns the flags from Align into the elements themselves. Covered asks a region
// about single points, so a test need not fix how the region cuts its rectangles. The replay test
// keeps one DrawList through all its frames, because each replay is measured against the frame
// before it.
size_t LongestCommon(const std::vector<int>& a, const std::vector<int>& b) {
    std::vector<std::vector<size_t>> t(a.size() + 1, std::vector<size_t>(b.size() + 1, 0));
    for (size_t i = 1; i <= a.size(); ++i)
        for (size_t j = 1; j <= b.size(); ++j)
            t[i][j] = a[i - 1] == b[j - 1] ? t[i - 1][j - 1] + 1 : std::max(t[i - 1][j], t[i][j - 1]);
    return t[a.size()][b.size()];
}

std::vector<int> Kept(const std::vector<int>& s, const std::vector<bool>& kept) {
    std::vector<int> out;
    // at() throws when there are fewer flags than elements, so a result of the wrong size fails
    // instead of being read past its end.
    for (size_t i = 0; i < s.size(); ++i)
        if (kept.at(i)) out.push_back(s[i]);
    return out;
}

TEST(DamageSearchTest, AlignmentKeepsALongestCommonSubsequenceOfBoth) {
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        // Lengths run from 0 to 13, so empty sequences come up too, and no pair needs more than 13
        // + 13 = 26 edits of the 64 allowed.
        std::vector<int> a(random() % 14), b(random() % 14);
        const int letters = 1 + static_cast<int>(random() % 4);  // few letters: many repeats
        for (int& x : a) x = static_cast<int>(random() % letters);
        for (int& x : b) x = static_cast<int>(random() % letters);
        std::vector<bool> keptA, keptB;
        ASSERT_TRUE(sequence_diff::Align(a.size(), b.size(), [&](size_t i, size_t j) { return a[i] == b[j]; }, 64, keptA, keptB));
        const std::vector<int> fromA = Kept(a, keptA), fromB = Kept(b, keptB);
        // Equal lists show that what was kept is common to both; the length check after it shows
        // that nothing longer exists.
        ASSERT_EQ(fromA, fromB) << "round " << round;
        ASSERT_EQ(fromA.size(), LongestCommon(a, b)) << "round " << round;
    }
}

TEST(DamageSearchTest, AlignmentGivesUpBeyondItsEditBudget) {
    const std::vector<int> a{1, 2, 3, 4, 5, 6}, b{7, 8, 9, 10, 11, 12};
    std::vector<bool> keptA, keptB;
    auto same = [&](size_t i, size_t j) { return a[i] == b[j]; };
    // Nothing matches, so 6 elements go out and 6 come in: 12 edits, one over this budget and
    // exactly the next.
    EXPECT_FALSE(sequence_diff::Align(a.size(), b.size(), same, 11, keptA, keptB));
    EXPECT_TRUE(sequence_diff::Align(a.size(), b.size(), same, 12, keptA, keptB));
    EXPECT_EQ(Kept(a, keptA), std::vector<int>{});
}

bool Covered(const DamageRegion& d, float x, float y) {
    // Right and bottom edges are outside: a box at 10 of width 21 covers 10 to 30.
    for (const RectF& r : d.Rects())
        if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return true;
    return false;
}

TEST(DamageSearchTest, RegionKeepsFarBoxesApartAndJoinsOverlappingOnes) {
    const RectF screen{0, 0, 1000, 1000};
    DamageRegion d;
    d.Add({10.5f, 10.2f, 20, 20}, screen);  // whole pixels: 10..31 x 10..31
    d.Add({800, 900, 50, 50}, screen);
    ASSERT_EQ(d.Rects().size(), 2u);
    // Edges round outward, 10.5 down to 10 and 30.5 up to 31, hence 21 a side and not 20.
    EXPECT_FLOAT_EQ(d.Area(), 21 * 21 + 50 * 50);
    d.Add({20, 20, 30, 30}, screen);  // overlaps the first
    ASSERT_EQ(d.Rects().size(), 2u);
    EXPECT_TRUE(Covered(d, 10, 10) && Covered(d, 49, 49) && Covered(d, 820, 920));
    EXPECT_FALSE(Covered(d, 400, 400));
    d.Add({-50, 990, 100, 100}, screen);  // clipped to the screen
    EXPECT_FALSE(Covered(d, -1, 995));
    EXPECT_TRUE(Covered(d, 0, 999));
    EXPECT_FALSE(Covered(d, 0, 1000));
}

TEST(DamageSearchTest, AThinBoxCrossingTheEndOfAWideOneIsNotBlownUpToTheirBox) {
    // The strip a scroll uncovers and a card's edge running up into it: their box would hold
    // the whole card above the strip.
    const RectF screen{0, 0, 1080, 1920};
    DamageRegion d;
    d.SetMaxRects(DamageRegion::kMaxRectsMoved);
    // These two share 30 x 63 pixels. Their common box of 467 x 314 would be 146638 pixels,
    // against 85163 for the two added up.
    d.Add({564, 1372, 467, 169}, screen);
    d.Add({1001, 1227, 30, 208}, screen);
    ASSERT_EQ(d.Rects().size(), 2u);
    // Area adds up whole rectangles, so the shared pixels count twice.
    EXPECT_FLOAT_EQ(d.Area(), 467 * 169 + 30 * 208);
    EXPECT_TRUE(Covered(d, 1001, 1227) && Covered(d, 600, 1500));
    EXPECT_FALSE(Covered(d, 600, 1300));
}

TEST(DamageSearchTest, RegionOfManyBoxesStaysFewRectanglesCoveringThemAll) {
    const RectF screen{0, 0, 1080, 1920};
    std::mt19937 random(3);
    DamageRegion d;
    std::vector<RectF> added;
    for (int i = 0; i < 60; ++i) {
        // The farthest edges are 999 + 74 = 1073 and 1799 + 74 = 1873, so the screen clips none of
        // the boxes and every corner can be asked for below.
        RectF r{static_cast<float>(random() % 1000), static_cast<float>(random() % 1800), 5.0f + random() % 70, 5.0f + random() % 70};
        added.push_back(r);
        d.Add(r, screen);
        ASSERT_LE(d.Rects().size(), DamageRegion::kMaxRects);
    }
    for (const RectF& r : added)
        for (float x : {r.x, r.x + r.w - 1})
            for (float y : {r.y, r.y + r.h - 1}) EXPECT_TRUE(Covered(d, x, y)) << x << ", " << y;
}

// Records the rectangles a replay says it drew.
class DamageRecorder : public NullRenderBackend {
public:
    DamageRecorder() : NullRenderBackend({1000, 1000}) {}
    void DamageDrawn(const RectF& px) override { drawn.push_back(px); }
    std::vector<RectF> drawn;
};

struct Box {
    float x, y;
    Color c;
};

std::vector<RectF> Replayed(DrawList& list, DamageRecorder& b, const std::vector<Box>& boxes) {
    list.Begin({255, 255, 255, 255}, b.OutputSize());
    for (const Box& box : boxes) list.Fill(b, {box.x, box.y, 20, 20}, box.c, 0);
    // Emptied right before the replay, so the result holds this frame's rectangles alone.
    b.drawn.clear();
    list.Replay(b, false);
    return b.drawn;
}

TEST(DamageSearchTest, ACommandPutInOrTakenOutRedrawsOnlyWhereItIs) {
    const Color red{255, 0, 0, 255}, blue{0, 0, 255, 255}, green{0, 255, 0, 255};
    const std::vector<Box> before{{100, 100, red}, {500, 500, blue}, {900, 900, green}};
    const std::vector<Box> inserted{{100, 100, red}, {300, 700, green}, {500, 500, blue}, {900, 900, green}};
    const std::vector<Box> twoChanged{{100, 100, blue}, {300, 700, green}, {500, 500, blue}, {900, 900, red}};
    DrawList list;
    DamageRecorder b;
    ASSERT_EQ(Replayed(list, b, before).size(), 1u);  // the first frame is drawn whole
    struct Case {
        const char* what;
        // The last row's frame is a temporary; initialising the aggregate with braces keeps it
        // alive as long as the array.
        const std::vector<Box>& frame;
        std::vector<RectF> damage;  // each box with its pixel of margin
    };
    // Row order matters, as each row is the change from the one above. The box put in at 300, 700
    // moves two others one place down the list, yet neither counts as changed.
    const Case cases[] = {
        {"nothing changed", before, {}},
        {"one box put in before others", inserted, {{299, 699, 22, 22}}},
        {"two far apart changed", twoChanged, {{99, 99, 22, 22}, {899, 899, 22, 22}}},
        {"one taken out again", {{100, 100, blue}, {500, 500, blue}, {900, 900, red}}, {{299, 699, 22, 22}}},
    };
    for (const Case& c : cases) {
        std::vector<RectF> got = Replayed(list, b, c.frame);
        // Sorted by x to match the expected lists, so the order in which the rectangles are drawn
        // is left open.
        std::sort(got.begin(), got.end(), [](const RectF& p, const RectF& q) { return p.x < q.x; });
        ASSERT_EQ(got.size(), c.damage.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_FLOAT_EQ(got[i].x, c.damage[i].x) << c.what;
            EXPECT_FLOAT_EQ(got[i].y, c.damage[i].y) << c.what;
            EXPECT_FLOAT_EQ(got[i].w, c.damage[i].w) << c.what;
            EXPECT_FLOAT_EQ(got[i].h, c.damage[i].h) << c.what;
        }
    }
}
}  // namespace
