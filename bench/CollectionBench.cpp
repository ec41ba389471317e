// The collection with all 117 Hard pictures collected, at 1080x1920 and 540x960: one scroll
// step and the redraw it causes, in which every picture is read again from its level file (the
// collection keeps no pictures, only level numbers), laid out and drawn on the software
// surface. Goal: at most 1.5 ms.
#include "CollectionScroll.h"

namespace {
void BM_CollectionScroll_117Hard(benchmark::State& state) {
    ScrollCollection(state, {static_cast<float>(state.range(0)), static_cast<float>(state.range(1))},
                     DifficultyOf(Level::Hard).levelCount);
}
BENCHMARK(BM_CollectionScroll_117Hard)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);
}  // namespace
