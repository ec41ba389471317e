#pragma once
// A world with a fresh StateManager whose save file goes to a temporary folder; the globals
// it touches are put back afterwards. The model tests use it as it is, the scene kits build on it.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "model/StateManager.h"
#include "model/TempFolder.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/World.h"

struct SavedStateFixture : ::testing::Test {
    World world;
    TempFolder data;
    StateManager* state = StateManager::GetInstance();

    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearRecent();
        *state = StateManager{};
        Device::SetPersistentDataPath(data.Path());
        state->jsonSavePath = StateManager::SaveFilePath();
    }
    void TearDown() override {
        *state = StateManager{};
        Device::SetPersistentDataPath("");
        Device::SetScreenSize({540, 960});
        Device::SetReachabilityOverride(-1);
        Log::SetQuiet(false);
    }
    // The save file as written.
    std::string SavedText() const { return TempFolder::ReadAll(state->jsonSavePath); }
    nlohmann::json Saved() const { return nlohmann::json::parse(SavedText()); }
};
