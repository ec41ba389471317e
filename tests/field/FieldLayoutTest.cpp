#include "drawing/FieldScene.h"
#include <ostream>

#include "platform/Canvas.h"

inline std::ostream& operator<<(std::ostream& o, const RectF& r) {
    return o << "[" << r.x << ", " << r.y << " " << r.w << "x" << r.h << "]";
}

namespace {
const Composition kOneLine{F(ColorIndex::Red, {L(1, 1, 4, 1)})};

struct FieldLayoutTest : FieldScene, ::testing::WithParamInterface<std::pair<Vector2, Level>> {
    RectF ScreenRect(const std::string& name) const { return world->ScreenRectOf(world->FindActive(name)); }
    static bool Inside(const RectF& inner, const RectF& outer) {
        return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.x + inner.w <= outer.x + outer.w + 0.5f &&
               inner.y + inner.h <= outer.y + outer.h + 0.5f;
    }
    static bool Overlap(const RectF& a, const RectF& b) {
        const float e = 0.5f;  // rectangles that only touch do not overlap
        return a.x + e < b.x + b.w && b.x + e < a.x + a.w && a.y + e < b.y + b.h && b.y + e < a.y + a.h;
    }
};
}  // namespace

// On a 9:16 and a 9:20 phone and a 3:4 tablet, in every difficulty: the field with its numbers
// and axis names lies in the band between the caption block and the colour panel, on screen,
// and the colour buttons stay big enough for a child's finger.
TEST_P(FieldLayoutTest, FieldFitsBetweenTheCaptionsAndTheColourPanel) {
    const auto [screen, level] = GetParam();
    Open(level, kOneLine, screen);
    const RectF hud = ScreenRect("FieldHud");
    const RectF panel = ScreenRect("ColorPanelArea");
    const RectF pad = ScreenRect("TouchPad");
    const RectF full{0, 0, screen.x, screen.y};
    EXPECT_TRUE(Inside(hud, full));
    EXPECT_TRUE(Inside(panel, full)) << panel;
    EXPECT_FALSE(Overlap(hud, panel));
    EXPECT_FALSE(Overlap(pad, hud));
    EXPECT_FALSE(Overlap(pad, panel));

    std::vector<std::string> names{"LabelX", "LabelY", "AxisX", "AxisY"};
    for (int i = 0; i <= 10; ++i) names.push_back(std::to_string(i));
    for (int k = 1; k <= 5; ++k) names.push_back(std::to_string(-k));
    int shown = 0;
    for (Node* n : std::vector<Node*>{field->labelX.Get(), field->labelY.Get()}) {
        ASSERT_TRUE(n->ActiveInHierarchy());
        EXPECT_TRUE(Inside(world->ScreenRectOf(n), pad)) << n->Name() << world->ScreenRectOf(n) << " in " << pad;
    }
    for (auto* list : {&field->numbers, &field->numbersNegative})
        for (auto& h : *list)
            if (h->ActiveInHierarchy()) {
                ++shown;
                EXPECT_TRUE(Inside(world->ScreenRectOf(h.Get()), pad)) << h->Name();
            }
    for (Node* copy : field->parent->Children())
        if (copy->HasRect()) {
            EXPECT_TRUE(Inside(world->ScreenRectOf(copy), pad)) << copy->Name() << world->ScreenRectOf(copy) << " in " << pad;
        }
    EXPECT_GE(shown, 6);
    // The corners of the grid are on the field too.
    const float hi = level == Level::Medium ? 10 : 5, lo = level == Level::Hard ? -5 : 0;
    for (Vector2 corner : {Px(lo, lo), Px(hi, hi)}) EXPECT_TRUE(pad.Contains(corner));
    // The field takes most of the width: its ten cells and the numbers beside them (14 cells)
    // cover 60 % of the screen or more.
    EXPECT_GE((Px(lo + 1, lo).x - Px(lo, lo).x) * (level == Level::Easy ? 7.0f : 14.0f), screen.x * 0.6f);

    const float scale = Active("Canvas")->GetComponent<Canvas>()->ScaleFactor();
    for (int c = 0; c < kColorCount; ++c) {
        const RectF b = ScreenRect("Button_" + std::to_string(c));
        EXPECT_GE(b.w / scale, 88.0f) << c;
        EXPECT_TRUE(Inside(b, panel)) << c << b << " in " << panel;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FieldLayoutTest,
                         ::testing::Values(std::pair{Vector2{1080, 1920}, Level::Easy}, std::pair{Vector2{1080, 1920}, Level::Hard},
                                           std::pair{Vector2{1080, 2400}, Level::Medium}, std::pair{Vector2{540, 960}, Level::Medium},
                                           std::pair{Vector2{1536, 2048}, Level::Medium}, std::pair{Vector2{1536, 2048}, Level::Hard},
                                           std::pair{Vector2{1536, 2048}, Level::Easy}));
