// Redrawing only the damaged part of a frame never draws a wrong frame: a level is played by
// touch as a child plays it (menus, colour buttons, taps, drags, the pulse of the next point,
// the congratulation and the next level), and after every frame the picture drawn over the
// kept frame is compared pixel for pixel with the same frame drawn whole.
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "LevelScript.h"
#include "app/ScriptRunner.h"
#include "content/CompositionsLoader.h"
#include "model/StateManager.h"
#include "platform/World.h"
#include "platform/sdl/SoftwareRenderBackend.h"

namespace {
Composition Picture(Level level, int number) {
    World scratch;
    auto* loader = scratch.SceneRoot()->AddChild("loader")->AddComponent<CompositionsLoader>();
    auto result = loader->LoadLevelFromJSON2(level, number);
    return result ? *result : Composition{};
}
}  // namespace

TEST(DamageRedrawTest, EveryFrameOfAPlayedLevelMatchesAWholeRedraw) {
    const Vector2 screen{540, 960};
    GameHarness game(screen);
    ASSERT_TRUE(game.Launch().ok);
    auto damaged = SoftwareRenderBackend::Create(screen);
    auto whole = SoftwareRenderBackend::Create(screen);
    ASSERT_TRUE(damaged && whole);
    World& world = game.world();
    int frames = 0, partial = 0, skipped = 0;
    std::string firstMismatch;
    ScriptHost host;
    host.world = &world;
    host.step = [&](const std::vector<InputEvent>& input) {
        world.BeginFrame(1.0f / 60);
        world.DispatchInput(input);
        world.UpdatePhase();
        world.Render(*damaged);
        const float area = world.LastRedrawnArea();
        world.Render(*whole, true);
        world.EndFrame();
        ++frames;
        if (area == 0) ++skipped;
        else if (area < screen.x * screen.y) ++partial;
        const long at = damaged->FirstDifference(*whole);
        if (at >= 0 && firstMismatch.empty())
            firstMismatch = "frame " + std::to_string(frames) + ", pixel (" + std::to_string(at % 540) + ", " +
                            std::to_string(at / 540) + ")";
    };
    host.screenshot = [&](const std::string& path) { return damaged->SavePng(path); };
    auto run = [&](const std::string& script) {
        ScriptResult r = ScriptRunner::Run(script, host);
        ASSERT_TRUE(r.ok) << r.Describe();
    };

    run("click MediumButton\nwait 0.5\nclick 1\nwait 1\n");
    const Composition picture = Picture(Level::Medium, 1);
    ASSERT_FALSE(picture.empty());
    StateManager* state = StateManager::GetInstance();
    for (const Figure& f : picture)
        for (size_t li = 0; li < f.lines.size(); ++li) {
            run(level_script::DrawLine(f.lines[li], f.colorIndex, li == 0 && state->colorIndex != f.colorIndex));
            run("wait 0.3\n");  // the pulse of the next point, alone on the screen
        }
    run(level_script::AwaitCongratulation());
    run(level_script::NextLevel());
    if (game.Active("BannerCloseButton")) run(level_script::CloseBanner());
    run("wait 1\n");

    EXPECT_EQ(firstMismatch, "") << "a damaged-region frame differs from the whole redraw";
    // The comparison covered the partial path, not only whole redraws.
    EXPECT_GT(partial, frames / 4) << frames << " frames, " << skipped << " unchanged";
}
