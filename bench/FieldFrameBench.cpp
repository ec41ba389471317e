// Game field frames at 1080x1920 on the software surface, half-way through the 60-line Hard
// picture (level 117): the update alone, a drag frame (pointer moving, the line following it,
// update and render), and a full redraw with nothing happening. Goals: update at most 0.2 ms,
// update plus render at most 8 ms.
#include <benchmark/benchmark.h>

#include "MidPicture.h"

namespace {
// Hard 117 with its first 30 lines drawn and the press on A of line 31 done.
struct MidDrawing : MidPicture {
    MidDrawing() : MidPicture(30) {}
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
    for (auto _ : state) field.RedrawWhole();
}
BENCHMARK(BM_FieldFrame_Redraw_1080x1920)->Unit(benchmark::kMillisecond);
}  // namespace
