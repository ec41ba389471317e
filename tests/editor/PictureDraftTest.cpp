/*
 * Replays taps, pencil lifts, undos and colour picks on a PictureDraft and compares the lines it
 * builds with a short text form. The point names are also checked by themselves, past the end of
 * the alphabet. Last, the exported JSON goes through LevelFileReader, which ties the draft's
 * output to the format the game loads.
 */
#include "editor/PictureDraft.h"

#include <gtest/gtest.h>

#include "content/LevelFileReader.h"

namespace {
// A red line from A to B gives "ABr ". Every colour other than red prints as b, which is enough
// while the cases use just red and blue.
std::string Segments(const PictureDraft& d) {
    std::string s;
    for (const Figure& f : d.Picture())
        for (const Line& l : f.lines)
            s += l.nameA + l.nameB + (f.colorIndex == ColorIndex::Red ? "r" : "b") + " ";
    return s;
}
}  // namespace

TEST(PictureDraftTest, TapsLiftAndUndoMakeTheSegments) {
    // Coordinates default to 0, so a step without a position, such as {'l'}, needs its letter
    // alone.
    struct Step {
        char what;  // t tap, l lift, u undo, b pick blue
        int x = 0, y = 0;
    };
    struct Case {
        const char* what;
        Level range;
        std::vector<Step> steps;
        std::string segments;
    };
    // In the undo case the point at (2;2) was C; once it is taken back, (3;3) gets the name C and
    // again joins B. After a lift, undoing the lift alone would give "ABr BCr ", so the expected
    // "ABr " asks for more.
    const std::vector<Case> cases = {
        {"a chain", Level::Easy, {{'t', 0, 0}, {'t', 2, 0}, {'t', 2, 2}}, "ABr BCr "},
        {"back to the start closes the shape", Level::Easy, {{'t', 0, 0}, {'t', 2, 0}, {'t', 1, 2}, {'t', 0, 0}},
         "ABr BCr CAr "},
        {"lift starts a new run", Level::Easy, {{'t', 0, 0}, {'t', 2, 0}, {'l'}, {'t', 4, 4}, {'t', 5, 5}}, "ABr CDr "},
        {"colour per segment", Level::Medium, {{'t', 0, 0}, {'t', 10, 0}, {'b'}, {'t', 10, 10}}, "ABr BCb "},
        {"outside the range is ignored", Level::Easy, {{'t', 0, 0}, {'t', 6, 0}, {'t', -1, 0}, {'t', 1, 1}}, "ABr "},
        {"Hard goes below zero", Level::Hard, {{'t', -5, -5}, {'t', 5, 5}, {'t', 6, 6}}, "ABr "},
        {"the same point twice is no segment", Level::Easy, {{'t', 1, 1}, {'t', 1, 1}, {'t', 2, 2}}, "ABr "},
        {"undo takes back the last segment and frees its new name",
         Level::Easy, {{'t', 0, 0}, {'t', 2, 0}, {'t', 2, 2}, {'u'}, {'t', 3, 3}}, "ABr BCr "},
        {"undo after a lift goes back onto the run", Level::Easy, {{'t', 0, 0}, {'t', 2, 0}, {'l'}, {'u'}, {'t', 3, 3}},
         "ABr "},
        {"undo on nothing", Level::Easy, {{'u'}, {'t', 0, 0}, {'t', 1, 0}}, "ABr "},
    };
    for (const Case& c : cases) {
        PictureDraft d(c.range);
        for (const Step& s : c.steps) {
            if (s.what == 't') d.Tap(s.x, s.y);
            if (s.what == 'l') d.LiftPencil();
            if (s.what == 'u') d.Undo();
            if (s.what == 'b') d.SelectColour(ColorIndex::Blue);
        }
        EXPECT_EQ(Segments(d), c.segments) << c.what;
    }
}

TEST(PictureDraftTest, NamesSkipOAndI) {
    std::string first24;
    for (int n = 0; n < 24; ++n) first24 += PictureDraft::PointName(n);
    EXPECT_EQ(first24, "ABCDEFGHJKLMNPQRSTUVWXYZ");
    EXPECT_EQ(PictureDraft::PointName(24), "A1");
    EXPECT_EQ(PictureDraft::PointName(49), "B2");
}

TEST(PictureDraftTest, TheLevelFileReadsBackThroughTheGamesReader) {
    PictureDraft d(Level::Hard);
    d.Tap(-3, 2);
    d.Tap(0, -5);
    // The pick falls between taps, so the first line stays red and the second is violet, and the
    // comparison covers two colours as well as negative coordinates.
    d.SelectColour(ColorIndex::Violet);
    d.Tap(4, 0);
    std::string json = d.ToLevelJson("Мой дом");
    Composition read;
    std::string title, area, error;
    ASSERT_TRUE(LevelFileReader::Read(json, read, title, area, error)) << error << "\n" << json;
    EXPECT_EQ(read, d.Picture());
    EXPECT_EQ(title, "Мой дом");
    EXPECT_EQ(area, "-5..5");
}
