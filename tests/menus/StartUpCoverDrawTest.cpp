// The menu's first frame under the start-up cover is black and rasterizes nothing of the
// menu; the menu's pictures are made while the cover stays, so the frame that lifts it draws
// from the caches, and that frame is the menu exactly as a whole redraw without a cover draws it.
#include <gtest/gtest.h>

#include "menus/MenuScene.h"
#include "model/SceneIndex.h"
#include "platform/sdl/SoftwareRenderBackend.h"

using namespace menus_test;

namespace {
struct StartUpCoverDrawTest : MenuScene {
    // A frame of the window's loop, the time left in it given to the hidden pictures.
    void Frame(RenderBackend& b, bool warm = true) {
        world.BeginFrame(1.0f / 60);
        world.DispatchInput({});
        world.UpdatePhase();
        world.Render(b);
        world.EndFrame();
        if (warm) world.WarmHidden(b, [] { return true; });
    }
    int NotBlack(const SoftwareRenderBackend& b) const {
        int n = 0;
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 540; ++x) n += !(b.PixelAt(x, y) == Color::Black());
        return n;
    }
};
}  // namespace

TEST_F(StartUpCoverDrawTest, CoveredFrameIsBlackAndTheLiftedOneIsTheMenuFromWarmCaches) {
    const Vector2 screen{540, 960};
    auto window = SoftwareRenderBackend::Create(screen);
    auto whole = SoftwareRenderBackend::Create(screen);
    ASSERT_TRUE(window && whole);
    ASSERT_TRUE(window->HasFont());
    world.SetScreenSize(screen);
    Preferences::SetString("was_onboarding_showing_0", "onBoarding_was_show");  // as on a later start
    LocalizationService::Instance().Initialize();
    world.LoadSceneNow(SceneIndex::MainMenu);
    Node* cover = world.SceneRoot()->Find("BlackScreen");
    ASSERT_TRUE(cover);

    Frame(*window, false);
    ASSERT_EQ(cover->LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(NotBlack(*window), 0);
    EXPECT_EQ(window->CachedTextures(), 0u) << "the hidden menu was rasterized";

    // The frames under the cover have the time: here all of it at once.
    EXPECT_FALSE(world.WarmHidden(*window, [] { return true; }));
    EXPECT_GT(window->CachedTextures(), 10u);
    EXPECT_GT(window->TextRasterizations(), 5);
    size_t warmed = 0;
    int lines = 0;
    for (int k = 0; k < 60 && cover->LocalScale() == Vector3(1, 1, 1); ++k) {
        warmed = window->CachedTextures(), lines = window->TextRasterizations();
        Frame(*window);
        if (cover->LocalScale() == Vector3(1, 1, 1)) {
            EXPECT_EQ(NotBlack(*window), 0) << "under the cover, frame " << k + 2;
        }
    }
    ASSERT_EQ(cover->LocalScale(), Vector3(0, 0, 0));
    EXPECT_EQ(window->TextRasterizations(), lines) << "the lifted frame rasterized text again";
    EXPECT_EQ(window->CachedTextures(), warmed) << "the lifted frame rasterized a sprite the warm-up missed";

    world.Render(*whole, true);
    EXPECT_EQ(window->FirstDifference(*whole), -1) << "the lifted frame differs from the menu drawn whole";
    EXPECT_GT(NotBlack(*window), 540 * 960 / 2) << "the menu, not the cover";
}
