// The collection with all 117 Hard pictures collected, at 1080x1920 and 540x960: one scroll
// step and the redraw it causes, in which every picture is read again from its level file (the
// collection keeps no pictures, only level numbers), laid out and drawn on the software
// surface. Goal: at most 8 ms.
#include <benchmark/benchmark.h>

#include "GameOnScreen.h"
#include "model/Difficulties.h"
#include "content/CompositionsLoader.h"

namespace {
void BM_CollectionScroll_117Hard(benchmark::State& state) {
    const Vector2 size{static_cast<float>(state.range(0)), static_cast<float>(state.range(1))};
    GameOnScreen game{size};
    StateManager* s = StateManager::GetInstance();
    auto& collected = s->collectionsModif[LevelIndex(Level::Hard)].collections;
    auto& passed = s->passedLevels[LevelIndex(Level::Hard)].levels;
    passed.assign(DifficultyOf(Level::Hard).levelCount, true);
    for (int n = 1; n <= DifficultyOf(Level::Hard).levelCount; ++n) collected.push_back(n);
    s->collectionLevel = Level::Hard;
    game.world.LoadScene(SceneIndex::Collection);
    game.loop->RunFrames(60);
    if (game.world.ActiveSceneIndex() != SceneIndex::Collection) return state.SkipWithError("no collection scene");
    // A wheel notch down, then up, over the middle of the screen: the pictures move and redraw.
    InputEvent wheel{};
    wheel.type = InputEvent::Type::Wheel;
    wheel.position = {size.x / 2, size.y / 2};
    for (auto _ : state) {
        wheel.wheel = wheel.wheel < 0 ? 1.0f : -1.0f;
        game.loop->Step({wheel});
    }
}
BENCHMARK(BM_CollectionScroll_117Hard)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);
}  // namespace
