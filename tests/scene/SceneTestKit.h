#pragma once
// Shared pieces of the game-scene tests: pictures of a given size and a world with a fresh state and a save file in a temporary folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "audio/RecordingVibration.h"
#include "model/Progress.h"
#include "model/StateManager.h"
#include "model/TempFolder.h"
#include "platform/Device.h"
#include "platform/Log.h"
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
struct SceneFixture : ::testing::Test {
    World world;
    TempFolder data;
    StateManager* state = StateManager::GetInstance();

    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearRecent();
        state->ResetForTests();
        Device::SetPersistentDataPath(data.Path());
        state->jsonSavePath = StateManager::SaveFilePath();
        world.PersistentRoot()->AddChild("Progress")->AddComponent<Progress>();
    }
    void TearDown() override {
        state->ResetForTests();
        Device::SetPersistentDataPath("");
        Device::SetScreenSize({540, 960});
        Device::SetReachabilityOverride(-1);
        Log::SetQuiet(false);
    }
    void Frame(std::vector<InputEvent> events = {}) { scene_drive::Frame(world, events); }
    void Frames(int n) { scene_drive::Frames(world, n); }
    // The save file as written, parsed.
    nlohmann::json Saved() const { return nlohmann::json::parse(TempFolder::ReadAll(state->jsonSavePath)); }
};

}  // namespace scene_test
