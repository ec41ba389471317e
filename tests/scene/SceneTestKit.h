#pragma once
// Shared pieces of the game-scene tests: pictures of a given size, the recording vibration
// service, and a world with a fresh state and a save file in a temporary folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "audio/RecordingVibration.h"
#include "model/Progress.h"
#include "model/SavedStateFixture.h"
#include "model/StateManager.h"
#include "platform/SceneDriver.h"
#include "platform/World.h"

namespace scene_test {

// `lines` one-line figures from (i mod 5, 0) to (i mod 5, 1).
inline Composition Picture(int lines, ColorIndex color = ColorIndex::Blue) {
    Composition c;
    for (int i = 0; i < lines; ++i) {
        Line l{{static_cast<float>(i % 5), 0}, {static_cast<float>(i % 5), 1}, "A", "B"};
        c.push_back(Figure{color, {l}});
    }
    return c;
}

// A world with a fresh StateManager whose saves go to a temporary folder, and the Progress
// counter every game scene relies on.
struct SceneFixture : SavedStateFixture {
    void SetUp() override {
        SavedStateFixture::SetUp();
        world.PersistentRoot()->AddChild("Progress")->AddComponent<Progress>();
    }
    void Frame(std::vector<InputEvent> events = {}) { scene_drive::Frame(world, events); }
    void Frames(int n) { scene_drive::Frames(world, n); }
};

}  // namespace scene_test
