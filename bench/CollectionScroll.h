#pragma once
// The collection on the headless surface with the first `pictures` Hard pictures collected,
// scrolled by a wheel notch down and up again on every iteration of `state`: each step moves
// the pictures and redraws them, reading every collected level file again (the collection
// keeps no pictures, only level numbers).
#include <benchmark/benchmark.h>

#include "GameOnScreen.h"
#include "model/Difficulties.h"

inline void ScrollCollection(benchmark::State& state, Vector2 size, int pictures) {
    GameOnScreen game{size};
    StateManager* s = StateManager::GetInstance();
    auto& collected = s->collectionsModif[LevelIndex(Level::Hard)].collections;
    auto& passed = s->passedLevels[LevelIndex(Level::Hard)].levels;
    const int levels = DifficultyOf(Level::Hard).levelCount;
    passed.assign(static_cast<size_t>(levels), false);
    for (int n = 1; n <= pictures && n <= levels; ++n) {
        passed[static_cast<size_t>(n - 1)] = true;
        collected.push_back(n);
    }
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
