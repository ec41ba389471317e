// Checks every shipped level file against the authoring rules a program can check: counts and
// numbering, format, ranges, names, chaining, colours, rising difficulty and no repeated drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Resources.h"
#include "model/Difficulties.h"

namespace {
// The rules for one difficulty. Both axes share the range lo to hi, ends included, and area is the
// exact text its files must carry as area_size, so the two have to be changed together.
struct Difficulty {
    const char* name;
    int count;
    int lo, hi;
    const char* area;
};
const Difficulty kDifficulties[] = {
    {"Easy", 30, 0, 5, "0..5"}, {"Medium", 50, 0, 10, "0..10"}, {"Hard", 117, -5, 5, "-5..5"}};
const std::set<std::string> kColours = {"red", "orange", "yellow", "green", "cyan", "blue", "violet"};

// O and I are left out: a child reads them as the origin and a one.
const std::string kLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ";

// Gives the name for the point that appears as number i, counted from 0. There are 24 letters, so
// 0 gives A, 8 gives J and 23 gives Z; from 24 on the round number follows the letter, so 24 gives
// A1 and 49 gives B2.
std::string ExpectedName(size_t i) {
    std::string s(1, kLetters[i % kLetters.size()]);
    if (i >= kLetters.size()) s += std::to_string(i / kLetters.size());
    return s;
}

nlohmann::json Read(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    // With exceptions turned off, a bad text gives a discarded value, and so does a missing file,
    // which reads as empty text. Neither is an object, and callers test for that before they look
    // inside.
    return nlohmann::json::parse(ss.str(), nullptr, false);
}

using Seg = std::pair<std::pair<int, int>, std::pair<int, int>>;

// The drawing moved to its lower-left corner, optionally mirrored: equal keys mean one picture
// is another one shifted or mirrored.
std::set<std::set<std::pair<int, int>>> ShapeKey(const std::vector<Seg>& segs, int mirror) {
    // Starts above any coordinate in use, so the first point replaces it.
    int minx = 1 << 30, miny = 1 << 30;
    for (auto& s : segs)
        for (auto p : {s.first, s.second}) { minx = std::min(minx, p.first * mirror); miny = std::min(miny, p.second); }
    // Sets of sets make the key independent of the order of the segments and of their direction.
    // The single segment (1; 2) to (3; 2) gives the points (0; 0) and (2; 0). Mirrored, x becomes
    // -1 and -3, the smallest is -3, and the same two points come out.
    std::set<std::set<std::pair<int, int>>> key;
    for (auto& s : segs)
        key.insert(std::set<std::pair<int, int>>{{s.first.first * mirror - minx, s.first.second - miny},
                                                 {s.second.first * mirror - minx, s.second.second - miny}});
    return key;
}
}  // namespace

TEST(ShippedLevels, EveryFileFollowsTheAuthoringRules) {
    const std::filesystem::path root = std::filesystem::path(Resources::Root()) / "PointSourceJsons";
    // Shapes and titles are kept across all difficulties, so an Easy picture that comes back in
    // Hard is found too.
    std::map<std::set<std::set<std::pair<int, int>>>, std::string> shapes;
    std::set<std::string> titles;
    for (const auto& d : kDifficulties) {
        SCOPED_TRACE(d.name);
        EXPECT_FALSE(std::filesystem::exists(root / d.name / ("gc_level" + std::to_string(d.count + 1) + ".json")))
            << "more files than levels";
        // The number of segments of each level in level order, for the comparison of early and
        // late levels at the end.
        std::vector<size_t> sizes;
        int manyQuadrants = 0;
        for (int n = 1; n <= d.count; ++n) {
            const std::string where = std::string(d.name) + " " + std::to_string(n);
            SCOPED_TRACE(where);
            auto j = Read(root / d.name / ("gc_level" + std::to_string(n) + ".json"));
            // A failed ASSERT ends the whole test, so the files after this one are not checked in
            // that run.
            ASSERT_TRUE(j.is_object()) << "missing or not JSON";
            EXPECT_EQ(j.value("area_size", ""), d.area);
            const std::string title = j.value("title", "");
            EXPECT_FALSE(title.empty());
            EXPECT_TRUE(titles.insert(title).second) << "title used twice: " << title;
            ASSERT_TRUE(j.contains("tasks") && j["tasks"].is_array());
            const auto& tasks = j["tasks"];
            sizes.push_back(tasks.size());
            EXPECT_GE(tasks.size(), 3u);
            EXPECT_LT(tasks.size(), 100u);

            // Two maps, one for each direction, because a name must stand for one point and a
            // point must have one name; a single map would show only half of that.
            std::map<std::string, std::pair<int, int>> byName;
            std::map<std::pair<int, int>, std::string> byPoint;
            std::set<std::set<std::pair<int, int>>> seen;
            std::set<std::string> colours;
            std::set<std::pair<bool, bool>> quadrants;
            std::vector<Seg> segs;
            size_t chained = 0;
            // Starts at a place no point can have, so the first segment does not count as a
            // continuation.
            std::pair<int, int> prevEnd{1 << 30, 0};
            for (size_t t = 0; t < tasks.size(); ++t) {
                const auto& task = tasks[t];
                const std::string colour = task.value("color", "");
                EXPECT_TRUE(kColours.count(colour)) << "task " << t << " colour " << colour;
                colours.insert(colour);
                ASSERT_TRUE(task["points"].is_array() && task["points"].size() == 2) << "task " << t;
                std::pair<int, int> ends[2];
                for (int k = 0; k < 2; ++k) {
                    const auto& p = task["points"][k];
                    ASSERT_TRUE(p["x"].is_number_integer() && p["y"].is_number_integer()) << "task " << t;
                    std::pair<int, int> xy{p["x"].get<int>(), p["y"].get<int>()};
                    EXPECT_TRUE(xy.first >= d.lo && xy.first <= d.hi && xy.second >= d.lo && xy.second <= d.hi)
                        << "task " << t << " point outside the field";
                    const std::string name = p.value("name", "");
                    if (!byPoint.count(xy)) {
                        // The number of points known so far is the index of the new one, so this
                        // must run before the point is stored. With two points known the next new
                        // one must be C.
                        EXPECT_EQ(name, ExpectedName(byPoint.size())) << "task " << t << ": names in order of first appearance";
                        EXPECT_FALSE(byName.count(name)) << "name " << name << " stands for two points";
                        byPoint[xy] = name;
                        byName[name] = xy;
                    } else {
                        EXPECT_EQ(byPoint[xy], name) << "task " << t << ": a point keeps its name";
                    }
                    // A point on an axis lies in no quadrant and is left out. The pair holds the
                    // signs, so (-2; 3) is stored as false, true.
                    if (xy.first != 0 && xy.second != 0) quadrants.insert({xy.first > 0, xy.second > 0});
                    ends[k] = xy;
                }
                EXPECT_NE(ends[0], ends[1]) << "task " << t << ": zero length";
                // The ends go in as a set, so a segment drawn from A to B and again from B to A
                // counts as the same one.
                EXPECT_TRUE(seen.insert(std::set<std::pair<int, int>>{ends[0], ends[1]}).second) << "task " << t << ": segment drawn twice";
                // Adds 1 when this segment starts where the last one ended; prevEnd may only move
                // on after the comparison.
                chained += ends[0] == prevEnd;
                prevEnd = ends[1];
                segs.push_back({ends[0], ends[1]});
            }
            // A picture of n segments has n - 1 joins, and at least half of them must be
            // continuous: 5 segments need 2.
            EXPECT_GE(chained * 2, tasks.size() - 1) << "most segments continue where the last one ended";
            // The first three Easy levels may use a single colour.
            if (std::string(d.name) != "Easy" || n >= 4) {
                EXPECT_GE(colours.size(), 2u);
            }
            manyQuadrants += quadrants.size() >= 3;
            for (int mirror : {1, -1}) {
                // Both the drawing and its mirror image are stored under this level, so a later
                // level that matches either one is reported. A symmetric drawing gives the same
                // key twice, which is allowed because the entry found then names this very level.
                auto [it, fresh] = shapes.emplace(ShapeKey(segs, mirror), where);
                EXPECT_TRUE(fresh || it->second == where) << "same drawing as " << it->second;
            }
        }
        if (std::string(d.name) == "Hard") {
            // At least three quarters: with 117 levels the right side is 351, so 88 levels are
            // needed.
            EXPECT_GE(manyQuadrants * 4, d.count * 3) << "most Hard pictures use 3+ quadrants";
        }
        // Difficulty rises: the last quarter is clearly longer than the first.
        const size_t q = sizes.size() / 4;
        double first = 0, last = 0;
        // Adds up the first q levels and the last q, the latter from the end backwards. Easy has
        // 30 levels, so q is 7 and levels 1 to 7 are set against 24 to 30.
        for (size_t i = 0; i < q; ++i) { first += sizes[i]; last += sizes[sizes.size() - 1 - i]; }
        EXPECT_GT(last, first * 1.5);
    }
}

namespace {
// Two segments on one line that share more than an end point: the later one is drawn over the earlier.
bool Overlap(const Seg& s, const Seg& t) {
    const long dx = s.second.first - s.first.first, dy = s.second.second - s.first.second;
    // A cross product of 0 means that the point lies on the line through s. For s from (0; 0) to
    // (4; 0) the point (0; 1) gives 4, so the parallel segment is ruled out here.
    for (auto p : {t.first, t.second})
        if (dx * (p.second - s.first.second) - dy * (p.first - s.first.first) != 0) return false;
    // The position of a point along s, measured from its start and scaled by its squared length.
    // All values are whole numbers, so the comparisons are exact.
    auto along = [&](std::pair<int, int> p) { return (p.first - s.first.first) * dx + (p.second - s.first.second) * dy; };
    const long lo1 = std::min(along(s.first), along(s.second)), hi1 = std::max(along(s.first), along(s.second));
    const long lo2 = std::min(along(t.first), along(t.second)), hi2 = std::max(along(t.first), along(t.second));
    // Strictly greater, so a shared end point is no overlap. For s from (0; 0) to (4; 0) the span
    // is 0 to 16; a segment from 3 to 6 spans 12 to 24, and 16 > 12 is an overlap, while one that
    // starts at 4 gives 16 > 16, which is none.
    return std::min(hi1, hi2) > std::max(lo1, lo2);
}
}  // namespace

TEST(ShippedLevels, OverlapCheckTellsTouchingFromCovering) {
    struct Case { Seg a, b; bool overlap; };
    const Case cases[] = {
        {{{0, 0}, {4, 0}}, {{1, 0}, {2, 0}}, true},     // inside
        {{{0, 0}, {4, 0}}, {{3, 0}, {6, 0}}, true},     // sticks out past the end
        {{{-4, -3}, {-2, -1}}, {{-3, -2}, {-2, -1}}, true},  // diagonal, reversed direction too
        {{{0, 0}, {2, 0}}, {{2, 0}, {5, 0}}, false},    // end to end
        {{{0, 0}, {2, 2}}, {{2, 2}, {0, 4}}, false},    // corner
        {{{0, 0}, {4, 0}}, {{0, 1}, {4, 1}}, false},    // parallel
        {{{0, 0}, {2, 1}}, {{4, 2}, {6, 3}}, false},    // one line, apart
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Overlap(c.a, c.b), c.overlap) << c.a.first.first << "," << c.a.first.second << " / " << c.b.first.first;
        // The scale comes from the first argument, so the answer is checked with the segments
        // swapped as well.
        EXPECT_EQ(Overlap(c.b, c.a), c.overlap);
    }
}

TEST(ShippedLevels, NoLineLiesOverAnotherAndNoPointIsNamedOOrI) {
    const std::filesystem::path root = std::filesystem::path(Resources::Root()) / "PointSourceJsons";
    for (const auto& d : kDifficulties) {
        for (int n = 1; n <= d.count; ++n) {
            SCOPED_TRACE(std::string(d.name) + " " + std::to_string(n));
            auto j = Read(root / d.name / ("gc_level" + std::to_string(n) + ".json"));
            ASSERT_TRUE(j.is_object() && j["tasks"].is_array());
            std::vector<Seg> segs;
            for (const auto& task : j["tasks"]) {
                std::pair<int, int> ends[2];
                for (int k = 0; k < 2; ++k) {
                    const auto& p = task["points"][k];
                    const std::string name = p.value("name", "");
                    EXPECT_EQ(name.find_first_of("OI"), std::string::npos) << "point named " << name;
                    // A missing coordinate reads as 0 here; the format itself is checked by the
                    // test of the authoring rules.
                    ends[k] = {p.value("x", 0), p.value("y", 0)};
                }
                const Seg seg{ends[0], ends[1]};
                // The new segment is compared with the earlier ones before it joins the list, so
                // it does not meet itself and each pair is tested once.
                for (size_t e = 0; e < segs.size(); ++e)
                    EXPECT_FALSE(Overlap(segs[e], seg)) << "task " << segs.size() << " lies over task " << e;
                segs.push_back(seg);
            }
        }
    }
}
