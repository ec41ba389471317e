// A frame drawn whole leaves out what lies wholly under a later opaque fill over the screen,
// and keeps what such a fill does not hide for sure; the pictures a cover over everything
// hides are handed to the backend's caches afterwards, a few at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/DrawList.h"

namespace {
struct RecordingBackend : NullRenderBackend {
    std::vector<std::string> drawn, warmed;
    void FillRect(const RectF&, Color c, float) override { drawn.push_back("fill " + std::to_string(c.a)); }
    void DrawSprite(const std::string& s, const RectF&, Color, bool) override { drawn.push_back(s); }
    void DrawText(const TextDraw& t) override { drawn.push_back(t.text); }
    void WarmSprite(const std::string& s, const RectF&, bool) override { warmed.push_back(s); }
    void WarmText(const TextDraw& t) override { warmed.push_back(t.text); }
};

constexpr Vector2 kScreen{540, 960};
constexpr RectF kOver{-100, -100, 740, 1160};

TextDraw Label(const std::string& text) {
    TextDraw t;
    t.text = text, t.sizePx = 20, t.color = Color::Black(), t.rect = {10, 10, 200, 40};
    return t;
}

// The menu's two pictures, then whatever `cover` records over them.
template <class Cover>
void Record(DrawList& list, RecordingBackend& b, Cover&& cover) {
    list.Begin(Color::White(), kScreen);
    list.Sprite(b, "sprites/logo", {20, 20, 100, 100}, Color::White(), false);
    list.Text(b, Label("Easy"));
    cover(list);
}
}  // namespace

TEST(CoverOcclusionTest, OnlyAnOpaqueSquareFillOverTheWholeScreenHidesWhatCameBefore) {
    struct Case {
        const char* what;
        RectF rect;
        Color color;
        float radius;
        bool clipped;
        bool hides;
    };
    const Case cases[] = {
        {"opaque, beyond every edge", kOver, Color::Black(), 0, false, true},
        {"translucent", kOver, Color{0, 0, 0, 254}, 0, false, false},
        {"rounded corners", kOver, Color::Black(), 12, false, false},
        {"clipped", kOver, Color::Black(), 0, true, false},
        {"short of the top", {-100, -100, 740, 1000}, Color::Black(), 0, false, false},
    };
    for (const Case& c : cases) {
        DrawList list;
        RecordingBackend b;
        Record(list, b, [&](DrawList& l) {
            const RectF clip{0, 0, 540, 960};
            if (c.clipped) l.SetClip(&clip);
            l.Fill(b, c.rect, c.color, c.radius);
            l.SetClip(nullptr);
        });
        list.Replay(b, true);
        const bool drawnBelow = b.drawn.size() == 3 && b.drawn[0] == "sprites/logo" && b.drawn[1] == "Easy";
        EXPECT_EQ(drawnBelow, !c.hides) << c.what;
        EXPECT_EQ(b.drawn.back(), "fill " + std::to_string(c.color.a)) << c.what;
        if (c.hides) {
            EXPECT_EQ(b.drawn.size(), 1u) << c.what;
        }
        EXPECT_EQ(list.HasHidden(), c.hides) << c.what;
    }
}

TEST(CoverOcclusionTest, PicturesUnderACoverOverAllAreWarmedWhileThereIsTimeAndOnlyThen) {
    DrawList list;
    RecordingBackend b;
    auto cover = [&](DrawList& l) { l.Fill(b, kOver, Color::Black(), 0); };
    Record(list, b, cover);
    list.Replay(b, true);
    ASSERT_TRUE(list.HasHidden());
    int budget = 1;
    EXPECT_TRUE(list.WarmHidden(b, [&] { return budget-- > 0; }));  // one now, one left
    EXPECT_EQ(b.warmed, std::vector<std::string>{"sprites/logo"});
    EXPECT_FALSE(list.WarmHidden(b, [] { return true; }));
    EXPECT_EQ(b.warmed, (std::vector<std::string>{"sprites/logo", "Easy"}));
    EXPECT_FALSE(list.HasHidden());

    // The same frame again changes nothing: nothing is handed over twice.
    Record(list, b, cover);
    list.Replay(b, false);
    EXPECT_FALSE(list.HasHidden());

    // Something over the cover shows, so the screen is not one cover: nothing to warm, and
    // the picture over it is drawn where it changed.
    b.drawn.clear();
    Record(list, b, [&](DrawList& l) {
        cover(l);
        l.Text(b, Label("Loading"));
    });
    list.Replay(b, false);
    EXPECT_FALSE(list.HasHidden());
    EXPECT_NE(std::find(b.drawn.begin(), b.drawn.end(), "Loading"), b.drawn.end());
    EXPECT_EQ(std::find(b.drawn.begin(), b.drawn.end(), "Easy"), b.drawn.end()) << "drawn under the cover";
}
