// The finished picture on the congratulation card lies on the card's squared paper at its full
// size, once the card has popped in: drawn through the real game scene, one picture per
// difficulty.
#include <gtest/gtest.h>

#include <cmath>

#include "GameSceneKit.h"
#include "platform/LineRenderer.h"

namespace {
using scene_test::GameSceneTest;

struct CongratulationCardTest : GameSceneTest, ::testing::WithParamInterface<std::pair<Level, int>> {};

// Centres of the rulings named `prefix`N under the picture's sheet, on the screen, along one axis.
std::vector<float> Rulings(World& w, Node* sheet, char prefix) {
    std::vector<float> at;
    for (Node* n : sheet->Children())
        if (!n->Name().empty() && n->Name()[0] == prefix) {
            const Vector2 c = w.ScreenRectOf(n).Center();
            at.push_back(prefix == 'V' ? c.x : c.y);
        }
    return at;
}
std::string PictureName(const ::testing::TestParamInfo<std::pair<Level, int>>& info) {
    const char* const names[] = {"Easy", "Medium", "Hard"};
    return names[static_cast<int>(info.param.first)] + std::to_string(info.param.second);
}
float Nearest(const std::vector<float>& values, float v) {
    float best = 1e9f;
    for (float x : values) best = std::min(best, std::fabs(x - v));
    return best;
}
}  // namespace

TEST_P(CongratulationCardTest, ThePictureSitsOnTheCrossingsAtSeventyPercentOfTheCard) {
    const auto [level, number] = GetParam();
    Open(level, number);
    DrawLines();
    Seconds(2 + 1.5f);  // the delay, then the pop-in
    Node* congratulation = Active("Congratulation");
    ASSERT_NE(congratulation, nullptr);
    Node* card = congratulation->Find("Card");
    Node* sheet = congratulation->Find("PictureSheet");
    ASSERT_TRUE(card && sheet);
    const RectF cardRect = world->ScreenRectOf(card);
    const std::vector<float> columns = Rulings(*world, sheet, 'V'), rows = Rulings(*world, sheet, 'H');
    ASSERT_GT(columns.size(), 5u);
    const float units = level == Level::Easy ? 5 : 10;
    const float unit = cardRect.w * 0.7f / units;  // one grid step on the card, in pixels

    std::vector<LineRenderer*> lines;
    card->GetComponentsInChildren<LineRenderer>(lines, false);
    ASSERT_EQ(lines.size(), static_cast<size_t>(ProgressCount()));
    size_t i = 0;
    for (const Figure& f : state->currentComposition)
        for (const Line& l : f.lines) {
            const LineRenderer* r = lines[i++];
            const Vector2 a = r->GetNode()->TransformPoint(r->Points()[0]).xy();
            const Vector2 b = r->GetNode()->TransformPoint(r->Points()[1]).xy();
            for (Vector2 p : {a, b}) {
                EXPECT_LT(Nearest(columns, p.x), 1.5f) << "x " << p.x << " off the rulings";
                EXPECT_LT(Nearest(rows, p.y), 1.5f) << "y " << p.y << " off the rulings";
            }
            // One grid step of the level is the card's share, in both directions.
            if (l.pointA.x != l.pointB.x) {
                EXPECT_NEAR((b.x - a.x) / (l.pointB.x - l.pointA.x), unit, 0.5f);
            }
            if (l.pointA.y != l.pointB.y) {
                EXPECT_NEAR((b.y - a.y) / (l.pointB.y - l.pointA.y), unit, 0.5f);
            }
        }
    // The level's origin: the lower-left of the 70 % square, or its centre on the -5..5 grid.
    const Vector2 centre = cardRect.Center();
    const Vector2 origin = level == Level::Hard ? centre : centre - Vector2{unit * units / 2, unit * units / 2};
    const Line& first = state->currentComposition.front().lines.front();
    const Vector2 a = lines[0]->GetNode()->TransformPoint(lines[0]->Points()[0]).xy();
    EXPECT_NEAR(a.x, origin.x + first.pointA.x * unit, 1.0f);
    EXPECT_NEAR(a.y, origin.y + first.pointA.y * unit, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(OnePerDifficulty, CongratulationCardTest,
                         ::testing::Values(std::pair{Level::Easy, 1}, std::pair{Level::Medium, 1},
                                           std::pair{Level::Hard, 117}),
                         PictureName);
