#pragma once
// A small headless scene for the field's widgets: a world with a phone-sized screen, a screen
// canvas, a recording vibration service and a recording audio output. Taps go through the real
// input routing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/RecordingVibration.h"
#include "model/StateManager.h"
#include "platform/AudioOut.h"
#include "platform/Canvas.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/RecordingAudioOut.h"
#include "platform/SceneDriver.h"
#include "platform/World.h"
#include "widgets/SceneGlobals.h"

struct WidgetScene : ::testing::Test {
    World world;
    Node* canvas = nullptr;
    std::shared_ptr<RecordingVibration> vibration = std::make_shared<RecordingVibration>();
    std::shared_ptr<RecordingAudioOut> audio = std::make_shared<RecordingAudioOut>();
    StateManager* state = StateManager::GetInstance();

    void SetUp() override {
        scene_globals::Fresh(audio);
        world.SetScreenSize({1080, 1920});
        canvas = world.SceneRoot()->AddChild("Canvas");
        canvas->AddComponent<Canvas>()->Fit(world.ScreenSize());
    }
    void TearDown() override { scene_globals::Restore(); }

    void Frames(int n = 1) { scene_drive::Frames(world, n); }
    void Seconds(float s) { scene_drive::Seconds(world, s); }
    void Pointer(InputEvent::Type type, Vector2 px) { scene_drive::Pointer(world, type, px); }
    // A tap at the centre of the active node with this name, as a child's finger would.
    void Tap(const std::string& name) { ASSERT_TRUE(scene_drive::TapNode(world, name)) << name; }
};
