// Draws small scenes on the headless surface and checks that the pixels show what the scene
// says, where it says (the surface is read from the top-left, as in a PNG).
#include <gtest/gtest.h>

#include <functional>

#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/LineRenderer.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SoftwareRenderBackend.h"

namespace {
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kRed{230, 20, 20, 255};
constexpr Color kGreen{0x20, 0xC0, 0x40, 255};  // the fill of tests/data/render/sprites/band.svg

bool Near(Color a, Color b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A 200x200 screen (canvas scale 200/768) on white: the camera shows 10 scene units of height,
// so 20 pixels per unit with (0, 0) at the centre.
struct HeadlessRenderTest : ::testing::Test {
    World world;
    std::unique_ptr<HeadlessLoop> loop;
    Node* canvas = nullptr;
    float k = 1;
    std::string oldRoot;

    void SetUp() override {
        oldRoot = Resources::Root();
        ASSERT_TRUE(Resources::SetRoot(GRIDPAPER_TEST_DATA "/render"));
        loop = HeadlessLoop::Create(world, {200, 200});
        ASSERT_TRUE(loop);
        ASSERT_TRUE(loop->Surface().HasFont()) << "install fonts-sil-andika or fonts-dejavu-core";
        world.MainCamera().background = kWhite;
        canvas = world.SceneRoot()->AddChild("Canvas");
        auto* c = canvas->AddComponent<Canvas>();
        c->Fit(world.ScreenSize());
        k = c->ScaleFactor();
    }
    void TearDown() override { Resources::SetRoot(oldRoot); }

    // A UI rectangle given in screen pixels from the top-left.
    Node* Place(const std::string& name, float x, float y, float w, float h) {
        Node* n = canvas->AddChild(name);
        n->SetAnchor({0, 1});
        n->SetPivot({0, 1});
        n->SetLocalPosition({x / k, -y / k, 0});
        n->SetSize({w / k, h / k});
        return n;
    }
    Color At(int x, int y) { return loop->Surface().PixelAt(x, y); }
    // Pixels in [x0, x1) x [y0, y1) for which `test` holds.
    int Count(int x0, int y0, int x1, int y1, const std::function<bool(Color)>& test) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(At(x, y));
        return n;
    }
    static bool Dark(Color c) { return c.r < 100 && c.g < 100 && c.b < 100; }
};
}  // namespace

TEST_F(HeadlessRenderTest, TextSpriteAndLinesLandWhereTheSceneSays) {
    auto* text = Place("Text", 10, 10, 180, 40)->AddComponent<TextLabel>();
    text->SetText("Жук Ant");
    text->SetFontSize(30 / k);
    text->SetColor(Color::Black());
    text->align = TextAlign::Left;
    auto* sprite = Place("Sprite", 50, 60, 100, 100)->AddComponent<Image>();
    sprite->SetSprite("sprites/band");  // 2:1, so it fills the middle band of the square
    auto* solid = world.SceneRoot()->AddChild("Solid")->AddComponent<LineRenderer>();
    solid->SetPositions({{-3, -4, 0}, {3, -4, 0}});  // screen row 180
    solid->widthMultiplier = 0.3f;                   // 6 pixels
    Material m;
    m.color = kRed;
    solid->SetMaterial(m);
    loop->Step();

    // Text: ink in its rectangle, the left part (left-aligned), nothing in the rest of the top band.
    EXPECT_GT(Count(10, 10, 100, 50, Dark), 100);
    EXPECT_EQ(Count(0, 0, 200, 8, Dark), 0);
    EXPECT_EQ(Count(150, 10, 200, 50, Dark), 0);
    // Sprite: green in the middle band (rows 85..135), the square's top and bottom quarters left white.
    EXPECT_TRUE(Near(At(100, 110), kGreen)) << int(At(100, 110).g);
    EXPECT_TRUE(Near(At(55, 90), kGreen));
    EXPECT_TRUE(Near(At(100, 70), kWhite));
    EXPECT_TRUE(Near(At(100, 150), kWhite));
    // Line: red on row 180 from x 40 to 160, with its caps, white above, below and past the ends.
    EXPECT_TRUE(Near(At(100, 180), kRed));
    EXPECT_TRUE(Near(At(45, 178), kRed));
    EXPECT_TRUE(Near(At(100, 172), kWhite));
    EXPECT_TRUE(Near(At(100, 188), kWhite));
    EXPECT_TRUE(Near(At(20, 180), kWhite));
    EXPECT_TRUE(Near(At(180, 180), kWhite));
    // Background everywhere else.
    EXPECT_TRUE(Near(At(5, 195), kWhite));
    EXPECT_TRUE(Near(At(195, 60), kWhite));
}

TEST_F(HeadlessRenderTest, AStretchedSpriteFillsItsWholeRectangleAsInTheWindow) {
    // A panel's frame: a 2:1 picture stretched over a 1:1.5 rectangle, as the settings panel,
    // the popups and the collection cards are drawn.
    auto* frame = Place("Frame", 40, 20, 120, 180)->AddComponent<Image>();
    frame->SetSprite("sprites/band");
    frame->preserveAspect = false;
    loop->Step();
    const int inside = Count(40, 20, 160, 200, [](Color c) { return Near(c, kGreen); });
    EXPECT_GE(inside, 120 * 180 - 2 * (120 + 180)) << "only the edge pixels may blend";
    EXPECT_TRUE(Near(At(100, 195), kGreen)) << "the bottom of the rectangle is drawn too";
    EXPECT_EQ(Count(0, 0, 200, 200, [](Color c) { return Near(c, kGreen); }) - inside, 0) << "and nothing spills out";
}

TEST_F(HeadlessRenderTest, DottedLinesRoundedPanelsAndTintsAreDrawn) {
    auto* dotted = world.SceneRoot()->AddChild("Dotted")->AddComponent<LineRenderer>();
    dotted->SetPositions({{-4, 3, 0}, {4, 3, 0}});  // screen row 40, x 20..180
    dotted->widthMultiplier = 0.2f;
    dotted->roundCaps = false;
    Material m;
    m.color = kRed;
    m.dotted = true;
    m.mainTextureScale = {1, 1};  // dash and gap of 10 pixels
    dotted->SetMaterial(m);
    auto* panel = Place("Panel", 40, 100, 120, 60)->AddComponent<Image>();
    panel->SetColor({0, 0, 200, 255});
    panel->cornerRadius = 20 / k;
    auto* tinted = Place("Tinted", 170, 170, 20, 10)->AddComponent<Image>();
    tinted->SetSprite("sprites/band");
    tinted->SetColor({255, 0, 0, 255});  // green * red tint = black
    loop->Step();

    int runs = 0;
    bool inDash = false;
    for (int x = 15; x < 186; ++x) {
        bool red = Near(At(x, 40), kRed);
        runs += red && !inDash;
        inDash = red;
    }
    EXPECT_EQ(runs, 8);
    EXPECT_TRUE(Near(At(100, 130), {0, 0, 200, 255}));
    EXPECT_TRUE(Near(At(41, 101), kWhite));   // cut off by the rounded corner
    EXPECT_TRUE(Near(At(60, 101), {0, 0, 200, 255}));
    EXPECT_TRUE(Dark(At(180, 175)));
}

TEST_F(HeadlessRenderTest, LongLinesShrinkIntoTheirRectangleAndWrappedTextBreaks) {
    auto* shrunk = Place("Shrunk", 50, 20, 100, 30)->AddComponent<TextLabel>();
    shrunk->SetText("A very long caption that cannot fit");
    shrunk->SetFontSize(28 / k);
    shrunk->SetColor(Color::Black());
    auto* wrapped = Place("Wrapped", 40, 80, 120, 110)->AddComponent<TextLabel>();
    wrapped->SetText("one two three four five six");
    wrapped->SetFontSize(24 / k);
    wrapped->SetColor(Color::Black());
    wrapped->wrap = true;
    wrapped->valign = TextVAlign::Top;
    loop->Step();

    EXPECT_GT(Count(50, 20, 150, 50, Dark), 30);
    EXPECT_EQ(Count(0, 10, 48, 60, Dark) + Count(152, 10, 200, 60, Dark), 0);
    // Several lines inside the rectangle, none beside it.
    auto rowHasInk = [&](int y) { return Count(40, y, 160, y + 1, Dark) > 0; };
    int inkRows = 0, gaps = 0;
    bool prev = false;
    for (int y = 80; y < 192; ++y) {
        bool ink = rowHasInk(y);
        inkRows += ink;
        gaps += prev && !ink;
        prev = ink;
    }
    EXPECT_GE(gaps, 3);  // each line ends in a blank row: three lines at least
    EXPECT_EQ(Count(0, 80, 38, 190, Dark) + Count(162, 80, 200, 190, Dark), 0);
}

TEST_F(HeadlessRenderTest, UnchangedFramesAreNotRedrawnAndScreenshotsShowTheCurrentFrame) {
    auto* panel = Place("Panel", 0, 0, 200, 200)->AddComponent<Image>();
    panel->SetColor(kRed);
    loop->Step();
    EXPECT_FALSE(world.NeedsRedraw());
    panel->SetColor(kGreen);
    std::string path = testing::TempDir() + "gridpaper_headless_shot.png";
    ASSERT_TRUE(loop->Screenshot(path));
    EXPECT_TRUE(Near(At(100, 100), kGreen));
}

TEST_F(HeadlessRenderTest, TextureCachesStayBoundedOverALongSession) {
    Log::SetQuiet(true);
    auto* label = Place("Counter", 0, 0, 200, 40)->AddComponent<TextLabel>();
    auto* image = Place("Growing", 0, 50, 10, 10)->AddComponent<Image>();
    image->SetSprite("sprites/band");
    for (int i = 0; i < 1500; ++i) {
        label->SetText(std::to_string(i));
        image->GetNode()->SetSize({(10.0f + static_cast<float>(i % 600)) / k, 10 / k});
        loop->Step();
    }
    Log::SetQuiet(false);
    // Bounded by bytes: a few screens' worth of pixels, however many sizes and texts came by.
    const Vector2 screen = loop->Surface().OutputSize();
    const double screens = SdlRenderer::kSpriteCacheScreens + SdlRenderer::kTextCacheScreens;
    EXPECT_LE(static_cast<double>(loop->Surface().CachedTextureBytes()), screen.x * screen.y * 4 * screens);
    EXPECT_GE(loop->Surface().CachedTextures(), 2u) << "what the last frame drew stays cached";
}
