// A list scrolled under its clip: the kept pixels are moved and only the rest is drawn, which
// must give exactly the frame a whole redraw gives, whatever lies under, in or over the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/DrawList.h"
#include "platform/sdl/SoftwareRenderBackend.h"

namespace {
constexpr Vector2 kSize{300, 400};
const RectF kWindow{20, 40, 160, 150};  // the list's clip, origin bottom-left

struct Scene {
    bool overlay = false;         // a box drawn over part of the list
    bool paperUnder = true;       // striped paper under the list, showing between its cards
    Color card{250, 250, 250, 255};
};

// One frame of a list of cards whose top sits `offset` pixels above its resting place.
void Record(DrawList& list, RenderBackend& b, float offset, const Scene& s) {
    list.Begin({230, 235, 240, 255}, kSize);
    list.Fill(b, {0, 0, kSize.x, kSize.y}, {255, 255, 255, 255}, 0);
    if (s.paperUnder) {
        for (float x = 5; x < kSize.x; x += 17) list.Fill(b, {x, 0, 1.5f, kSize.y}, {180, 200, 230, 255}, 0);
        for (float y = 3; y < kSize.y; y += 41) list.Fill(b, {0, y, kSize.x, 1.5f}, {180, 200, 230, 255}, 0);
    }
    list.SetClip(kWindow, {kWindow.x, kWindow.y + kWindow.h + offset});
    for (int i = 0; i < 8; ++i) {
        const float top = kWindow.y + kWindow.h + offset - 10 - static_cast<float>(i) * 45;
        const RectF card{kWindow.x + 10, top - 35, 140, 35};
        list.Fill(b, card, s.card, 6);
        list.Polyline(b, {{card.x + 8, card.y + 6.3f}, {card.x + 120.5f, card.y + 28.7f}}, 2.5f,
                      {200, 40, 40, 255}, 0, true);
    }
    list.SetClip(nullptr);
    if (s.overlay) list.Fill(b, {100, 60, 70, 50}, {20, 120, 60, 200}, 8);
}
}  // namespace

TEST(MovedFrameTest, ScrollingMovesTheKeptPixelsAndStillMatchesAWholeRedraw) {
    struct Case {
        const char* what;
        Scene scene;
        bool moves;  // whether a whole-pixel step may be drawn in part
    };
    const Case cases[] = {
        {"plain paper under opaque cards", {false, true, {250, 250, 250, 255}}, true},
        {"a box over the list", {true, true, {250, 250, 250, 255}}, true},
        {"see-through cards over the paper", {false, true, {250, 250, 250, 140}}, true},
        {"nothing under the list", {false, false, {250, 250, 250, 255}}, true},
    };
    // Whole-pixel steps both ways, a fractional one (drawn whole), and steps past the window.
    const float offsets[] = {0, 13, 26, 30, 17, 17.5f, 20, 90, -60, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto moved = SoftwareRenderBackend::Create(kSize);
        auto whole = SoftwareRenderBackend::Create(kSize);
        ASSERT_TRUE(moved && whole);
        DrawList kept, fresh;
        int partial = 0;
        for (size_t i = 0; i < std::size(offsets); ++i) {
            Record(kept, *moved, offsets[i], c.scene);
            const float area = kept.Replay(*moved, false);
            Record(fresh, *whole, offsets[i], c.scene);
            fresh.Replay(*whole, true);
            EXPECT_EQ(moved->FirstDifference(*whole), -1) << "step " << i << " to " << offsets[i];
            if (i > 0 && area < kSize.x * kSize.y) ++partial;
        }
        if (c.moves) {
            EXPECT_GT(partial, 3) << "the steps were drawn whole";
        }
    }
}
