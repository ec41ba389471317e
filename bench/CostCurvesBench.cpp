// How costs grow with what the player has done, headless at 1080x1920: a field frame by the
// lines drawn on Hard 117 (a drag frame, drawn over the kept frame, and the same field drawn
// whole), a collection scroll step by the pictures collected, and a save by the size of the
// collection (the save file's text alone, and the whole atomic write with its fsync).
//   build/release/gridpaper_bench --benchmark_filter=Curve
#include <benchmark/benchmark.h>

#include "CollectionScroll.h"
#include "MidPicture.h"
#include "model/Difficulties.h"
#include "model/StateManagerData.h"

namespace {
void BM_CurveFieldDrag_ByLinesDrawn(benchmark::State& state) {
    MidPicture field(static_cast<int>(state.range(0)));
    if (!field.error.empty()) return state.SkipWithError(field.error.c_str());
    bool there = false;
    for (auto _ : state) field.game.loop->Step({field.Move(there = !there)});
}
BENCHMARK(BM_CurveFieldDrag_ByLinesDrawn)->DenseRange(0, 50, 10)->Arg(59)->Unit(benchmark::kMillisecond);

void BM_CurveFieldRedraw_ByLinesDrawn(benchmark::State& state) {
    MidPicture field(static_cast<int>(state.range(0)));
    if (!field.error.empty()) return state.SkipWithError(field.error.c_str());
    for (auto _ : state) field.RedrawWhole();
}
BENCHMARK(BM_CurveFieldRedraw_ByLinesDrawn)->DenseRange(0, 50, 10)->Arg(59)->Unit(benchmark::kMillisecond);

void BM_CurveCollectionScroll_ByPictures(benchmark::State& state) {
    ScrollCollection(state, {1080, 1920}, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_CurveCollectionScroll_ByPictures)->Arg(10)->Arg(30)->Arg(60)->Arg(117)->Unit(benchmark::kMillisecond);

// The first `pictures` levels of the game passed and collected, Easy first.
void Collect(int pictures) {
    StateManager* s = StateManager::GetInstance();
    for (const DifficultyRow& d : Difficulties::All()) {
        auto& collected = s->collectionsModif[LevelIndex(d.level)].collections;
        auto& passed = s->passedLevels[LevelIndex(d.level)].levels;
        collected.clear();
        passed.assign(static_cast<size_t>(d.levelCount), false);
        for (int n = 1; n <= d.levelCount && pictures > 0; ++n, --pictures) {
            passed[static_cast<size_t>(n - 1)] = true;
            collected.push_back(n);
        }
    }
}

void BM_CurveSaveText_ByCollected(benchmark::State& state) {
    GameOnScreen game{{540, 960}};
    Collect(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(StateManager::GetInstance()->stateManagerData().ToJsonText());
}
BENCHMARK(BM_CurveSaveText_ByCollected)->Arg(0)->Arg(50)->Arg(100)->Arg(197)->Unit(benchmark::kMicrosecond);

void BM_CurveSave_ByCollected(benchmark::State& state) {
    GameOnScreen game{{540, 960}};
    Collect(static_cast<int>(state.range(0)));
    StateManager* s = StateManager::GetInstance();
    for (auto _ : state)
        if (!s->Save()) return state.SkipWithError("the save was not written");
}
BENCHMARK(BM_CurveSave_ByCollected)->Arg(0)->Arg(50)->Arg(100)->Arg(197)->Unit(benchmark::kMicrosecond);
}  // namespace
