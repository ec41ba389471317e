// Scrolling the collection moves the kept pixels and draws only the strip they uncover; the
// frames must still be exactly what a whole redraw gives. Wheel notches, a mouse-like drag and
// the glide after a flick, at two screen sizes, each frame compared pixel for pixel. The cards
// out of sight are passed over without a look at their lines; a whole redraw that looks at
// every card must give the same frame too.
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "app/ScriptRunner.h"
#include "model/SceneIndex.h"
#include "model/StateManager.h"
#include "platform/World.h"
#include "platform/sdl/SoftwareRenderBackend.h"

namespace {
struct Size {
    float w, h;
};
class ScrollRedrawTest : public ::testing::TestWithParam<Size> {};
}  // namespace

TEST_P(ScrollRedrawTest, ScrolledFramesMatchAWholeRedraw) {
    const Vector2 screen{GetParam().w, GetParam().h};
    GameHarness game(screen);
    ASSERT_TRUE(game.Launch().ok);
    auto damaged = SoftwareRenderBackend::Create(screen);
    auto whole = SoftwareRenderBackend::Create(screen);
    auto everyCard = SoftwareRenderBackend::Create(screen);
    ASSERT_TRUE(damaged && whole && everyCard);
    World& world = game.world();
    StateManager* state = StateManager::GetInstance();
    for (int n = 1; n <= 40; ++n) state->collectionsModif[LevelIndex(Level::Hard)].collections.push_back(n);
    state->collectionLevel = Level::Hard;

    int frames = 0, scrolled = 0, small = 0;
    std::string firstMismatch, firstPassedOver;
    auto cardsSkipped = [&](bool skipped) {
        if (Node* content = world.FindActive("Content"))
            for (Node* card : content->Children()) card->SetChildrenInsideRect(skipped);
    };
    auto where = [&](long at) {
        const long w = static_cast<long>(screen.x);
        return "frame " + std::to_string(frames) + ", pixel (" + std::to_string(at % w) + ", " + std::to_string(at / w) + ")";
    };
    auto step = [&](const std::vector<InputEvent>& input) {
        world.BeginFrame(1.0f / 60);
        world.DispatchInput(input);
        world.UpdatePhase();
        world.Render(*damaged);
        const float area = world.LastRedrawnArea();
        world.Render(*whole, true);
        cardsSkipped(false);
        world.Render(*everyCard, true);
        cardsSkipped(true);
        world.EndFrame();
        ++frames;
        if (const long at = damaged->FirstDifference(*whole); at >= 0 && firstMismatch.empty()) firstMismatch = where(at);
        if (const long at = whole->FirstDifference(*everyCard); at >= 0 && firstPassedOver.empty()) firstPassedOver = where(at);
        return area;
    };
    ScriptHost host;
    host.world = &world;
    host.step = [&](const std::vector<InputEvent>& input) { step(input); };
    host.screenshot = [&](const std::string& path) { return damaged->SavePng(path); };
    ScriptResult opened = ScriptRunner::Run("click MenuButton\nwait 0.3\nclick CollectionButton\nwait 0.5\n", host);
    ASSERT_TRUE(opened.ok) << opened.Describe();
    ASSERT_EQ(world.ActiveSceneIndex(), SceneIndex::Collection);

    Node* pictures = world.FindActive("Pictures");
    ASSERT_TRUE(pictures);
    const Vector2 middle = world.ScreenPointOf(pictures);
    auto event = [&](InputEvent::Type type, Vector2 at, float wheel = 0) {
        InputEvent e{};
        e.type = type;
        e.position = at;
        e.wheel = wheel;
        return e;
    };
    // Wheel notches down and back up, each followed by a still frame.
    for (float notch : {-1.f, -1.f, -1.f, -1.f, -1.f, 1.f, 1.f}) {
        const float area = step({event(InputEvent::Type::Wheel, middle, notch)});
        ++scrolled;
        // Without moving the pixels every notch redraws the whole screen.
        if (area < 0.3f * screen.x * screen.y) ++small;
        step({});
    }
    // A mouse-like drag (one move, then the release), and a flick that glides on.
    step({event(InputEvent::Type::Down, middle)});
    step({event(InputEvent::Type::Move, middle + Vector2{0, screen.y / 6})});
    step({event(InputEvent::Type::Up, middle + Vector2{0, screen.y / 6})});
    step({event(InputEvent::Type::Down, middle)});
    for (int i = 1; i <= 3; ++i) step({event(InputEvent::Type::Move, middle - Vector2{0, 40.0f * i})});
    step({event(InputEvent::Type::Up, middle - Vector2{0, 120})});
    for (int i = 0; i < 60; ++i) step({});

    EXPECT_EQ(firstMismatch, "") << "a scrolled frame differs from the whole redraw";
    EXPECT_EQ(firstPassedOver, "") << "a card passed over as out of sight had something in sight";
    EXPECT_EQ(small, scrolled) << "wheel notches redrew more than the uncovered strip and what changed";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScrollRedrawTest, ::testing::Values(Size{540, 960}, Size{1080, 1920}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.w)) + "x" +
                                    std::to_string(static_cast<int>(info.param.h));
                         });
