// Game field frames at 1080x1920 on the software surface, half-way through the 60-line Hard
// picture (level 117): the update alone, a drag frame (pointer moving, the line following it,
// update and render), and a full redraw with nothing happening. Goals: update at most 0.2 ms,
// update plus render at most 8 ms.
#include <benchmark/benchmark.h>

#include "GameOnScreen.h"
#include "LevelScript.h"
#include "platform/Node.h"
#include "platform/ScriptHooks.h"

namespace {
constexpr int kDrawn = 30;

// Hard 117 with its first 30 lines drawn and the press on A of line 31 done.
struct MidDrawing {
    GameOnScreen game{{1080, 1920}};
    Vector2 from, to;  // two pixels the drag goes back and forth between
    std::string error;

    MidDrawing() {
        OpenLevelAtStart(game.world, "Hard", 117);
        game.loop->RunFrames(30);
        StateManager* state = StateManager::GetInstance();
        const Composition picture = state->currentComposition;
        if (picture.size() != 60) {
            error = "Hard 117 does not have 60 lines";
            return;
        }
        for (int i = 0; i < kDrawn && error.empty(); ++i)
            error = game.Run(level_script::DrawLine(picture[i].lines[0], picture[i].colorIndex,
                                                    state->colorIndex != picture[i].colorIndex));
        // Line 31 up to the press on A: colour, tap A, tap B, press.
        const Line& next = picture[kDrawn].lines[0];
        if (error.empty())
            error = game.Run("click Button_" + std::to_string(static_cast<int>(picture[kDrawn].colorIndex)) +
                             "\ngrid-tap " + level_script::At(next.pointA) + "\ngrid-tap " + level_script::At(next.pointB) +
                             "\ngrid-down " + level_script::At(next.pointA) + "\n");
        // Back and forth between A and a node beside it that is not B: the line keeps following.
        const Vector2 side{next.pointA.x == 5 ? 4.0f : next.pointA.x + 1, next.pointA.y};
        auto a = ScriptHooks::gridToScreen ? ScriptHooks::gridToScreen(next.pointA) : std::nullopt;
        auto b = ScriptHooks::gridToScreen ? ScriptHooks::gridToScreen(side) : std::nullopt;
        if (error.empty() && (!a || !b || side == next.pointB)) error = "no drag path beside point A";
        if (a) from = *a;
        if (b) to = *b;
    }
    InputEvent Move(bool there) const {
        InputEvent e{};
        e.type = InputEvent::Type::Move;
        e.position = there ? to : from;
        return e;
    }
};

void BM_FieldUpdate_MidPicture(benchmark::State& state) {
    MidDrawing field;
    if (!field.error.empty()) return state.SkipWithError(field.error.c_str());
    for (auto _ : state) field.game.world.RunFrame(HeadlessLoop::kFrameSeconds, {}, nullptr);
}
BENCHMARK(BM_FieldUpdate_MidPicture)->Unit(benchmark::kMicrosecond);

void BM_FieldUpdate_Dragging(benchmark::State& state) {
    MidDrawing field;
    if (!field.error.empty()) return state.SkipWithError(field.error.c_str());
    bool there = false;
    for (auto _ : state) field.game.world.RunFrame(HeadlessLoop::kFrameSeconds, {field.Move(there = !there)}, nullptr);
}
BENCHMARK(BM_FieldUpdate_Dragging)->Unit(benchmark::kMicrosecond);

void BM_FieldFrame_Dragging_1080x1920(benchmark::State& state) {
    MidDrawing field;
    if (!field.error.empty()) return state.SkipWithError(field.error.c_str());
    bool there = false;
    for (auto _ : state) field.game.loop->Step({field.Move(there = !there)});
}
BENCHMARK(BM_FieldFrame_Dragging_1080x1920)->Unit(benchmark::kMillisecond);

void BM_FieldFrame_Redraw_1080x1920(benchmark::State& state) {
    MidDrawing field;
    if (!field.error.empty()) return state.SkipWithError(field.error.c_str());
    World& world = field.game.world;
    for (auto _ : state) {
        // Drawn whole: an unchanged frame has no damage, so a plain step would draw nothing.
        world.BeginFrame(HeadlessLoop::kFrameSeconds);
        world.UpdatePhase();
        world.Render(field.game.loop->Backend(), true);
        world.EndFrame();
    }
}
BENCHMARK(BM_FieldFrame_Redraw_1080x1920)->Unit(benchmark::kMillisecond);
}  // namespace
