// The bottom promotion strip on the menu screens: on screen, inside it, clear of every control,
// in the interface language, and a tap opens (in a test: logs) its store link.
#include <gtest/gtest.h>

#include "menus/MenuScene.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "services/BannerDown.h"

using namespace menus_test;

namespace {
struct PromotionStripTest : MenuScene, ::testing::WithParamInterface<Vector2> {
    void SetUp() override {
        MenuScene::SetUp();
        Device::SetHeadless(true);  // links are logged, never opened
        world.SetScreenSize(GetParam());
    }
    void TearDown() override {
        Device::SetHeadless(false);
        MenuScene::TearDown();
    }
    // Checks the strip of the screen on show; `screen` names it in failures.
    void CheckStrip(const std::string& screen) {
        SCOPED_TRACE(screen);
        Node* strip = Active("BannerStrip");
        ASSERT_NE(strip, nullptr) << "no strip";
        const RectF r = world.ScreenRectOf(strip);
        const Vector2 size = world.ScreenSize();
        EXPECT_NEAR(r.y, 0, 1) << "along the bottom edge";
        EXPECT_NEAR(r.w, size.x, 1) << "across the screen";
        EXPECT_GT(r.h, 40);
        EXPECT_FALSE(strip->GetComponent<Image>()->Sprite().empty());
        std::vector<Button*> buttons;
        world.SceneRoot()->GetComponentsInChildren<Button>(buttons);
        for (Button* b : buttons) {
            Node* n = b->GetNode();
            if (n == strip || !n->ActiveInHierarchy() || !n->HasRect()) continue;
            // What shows of it: a scrolled list clips its blocks at its own edges.
            RectF o = world.ScreenRectOf(n);
            for (Node* p = n->Parent(); p; p = p->Parent())
                if (p->ClipsChildren() && p->HasRect()) {
                    const RectF c = world.ScreenRectOf(p);
                    const float x0 = std::max(o.x, c.x), y0 = std::max(o.y, c.y);
                    const float x1 = std::min(o.x + o.w, c.x + c.w), y1 = std::min(o.y + o.h, c.y + c.h);
                    o = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
                }
            if (o.w <= 0 || o.h <= 0) continue;
            const bool overlap = o.x < r.x + r.w && r.x < o.x + o.w && o.y < r.y + r.h && r.y < o.y + o.h;
            EXPECT_FALSE(overlap) << n->Name() << " lies under the strip";
        }
        const std::string link = strip->GetComponent<BannerDown>()->_link;
        ASSERT_EQ(link.rfind("https://", 0), 0u) << link;
        Log::ClearRecent();
        Tap("BannerStrip");
        EXPECT_TRUE(Log::Contains("Open link: " + link)) << link;
    }
};
}  // namespace

TEST_P(PromotionStripTest, TheMenuScreensCarryTheStripClearOfTheirControls) {
    LaunchPastOnboarding();
    CheckStrip("main menu");
    TapAndLoad("EasyButton");
    CheckStrip("level selection");
    TapAndLoad("1");
    Frames(2);
    EXPECT_FALSE(Shown("BannerStrip")) << "never under the drawing hand on the game field";
    TapAndLoad("BackButton");  // nothing drawn: back to the level list at once
    Tap("MenuButton");
    Seconds(0.2f);
    TapAndLoad("CollectionButton");
    CheckStrip("collection");
}

TEST_P(PromotionStripTest, TheStripSpeaksTheChosenLanguage) {
    LaunchPastOnboarding();
    Tap("MenuButton");
    Seconds(0.2f);
    Tap("LanguagesButton");
    Tap("RussianButton");
    Tap("MenuCloseButton");
    Frames(2);
    const std::string sprite = Active("BannerStrip")->GetComponent<Image>()->Sprite();
    EXPECT_EQ(sprite.substr(sprite.size() - 3), "_ru") << sprite;
}

INSTANTIATE_TEST_SUITE_P(Shapes, PromotionStripTest, ::testing::Values(Vector2{1080, 1920}, Vector2{1536, 2048}),
                         [](const ::testing::TestParamInfo<Vector2>& info) {
                             return info.param.x == 1080 ? std::string("Phone") : std::string("Tablet");
                         });
