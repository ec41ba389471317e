#pragma once
// The real game field, headless: scene 2 built by the field layout on a 1080 x 1920 screen,
// services handed out through the scene-built hook as the service wiring does, and pointer
// events sent as the platform sends them (one per frame) at the pixels of grid nodes, so they
// travel World -> TouchPad -> FieldEventManager -> Drawing.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/Drawing.h"
#include "drawing/FieldEventManager.h"
#include "drawing/Palette.h"
#include "field/FieldManager.h"
#include "layouts/FieldLevelStarter.h"
#include "layouts/GameFieldLayout.h"
#include "localization/LocalizationManager.h"
#include "model/Progress.h"
#include "model/SceneIndex.h"
#include "model/StateManager.h"
#include "platform/AudioOut.h"
#include "platform/Container.h"
#include "platform/Device.h"
#include "platform/LocalizationService.h"
#include "platform/Log.h"
#include "platform/SceneDriver.h"
#include "platform/World.h"
#include "services/SceneInjector.h"
#include "widgets/SceneGlobals.h"
#include "widgets/WidgetScene.h"

inline Line L(float ax, float ay, float bx, float by) { return Line{{ax, ay}, {bx, by}, "A", "B"}; }
inline Figure F(ColorIndex c, std::vector<Line> lines) { return Figure{c, std::move(lines)}; }

struct FieldScene : ::testing::Test {
    std::unique_ptr<World> world;
    Container services;
    std::shared_ptr<RecordingVibration> vibration = std::make_shared<RecordingVibration>();
    std::shared_ptr<RecordingAudioOut> audio = std::make_shared<RecordingAudioOut>();
    StateManager* state = StateManager::GetInstance();
    FieldLevelStarter* starter = nullptr;
    Drawing* drawing = nullptr;
    FieldManager* field = nullptr;
    int linePassed = 0;

    void SetUp() override {
        scene_globals::Fresh(audio);
        // English texts from the start, as after the start-up screens.
        LocalizationService::Instance().Initialize();
        LocalizationService::Instance().WaitForWorkerForTests();
        LocalizationManager::InitializationDone();
        services.BindInstance<IVibrationService>(vibration);
    }
    void TearDown() override {
        world.reset();
        scene_globals::Restore();
    }

    // Opens the field of `level` and starts `composition` the way the game scene does, before
    // any component of the scene has started.
    void Open(Level level, const Composition& composition, Vector2 screen = {1080, 1920}) {
        OpenScene(level, screen, false);
        starter->Generate(level);
        starter->CompositionInit(composition);
        Frames(2);
    }
    // Opens level `number` of `level` from its file, as --level does.
    void OpenLevel(Level level, int number, Vector2 screen = {1080, 1920}) {
        state->levelDrawing[level] = number;
        state->currentCollectionIndexes[static_cast<size_t>(level)] = number;
        OpenScene(level, screen, true);
        Frames(2);
    }
    void OpenScene(Level level, Vector2 screen, bool startOnAwake) {
        state->level = level;
        world = std::make_unique<World>();
        world->SetScreenSize(screen);
        Device::SetScreenSize(screen);
        world->RegisterScene(2, [this, startOnAwake](World& w, Node* root) {
            starter = game_field::BuildGameFieldScene(w, root, startOnAwake);
        });
        world->onSceneBuilt = [this](int, Node* root) { InjectScene(services, root); };
        world->LoadSceneNow(SceneIndex::GameField);
        drawing = starter->drawing.Get();
        field = starter->fieldManager.Get();
        FieldEventManager::OnLinePassed.Subscribe(drawing, [this] { ++linePassed; }, 99);
    }

    void Frames(int n = 1) { scene_drive::Frames(*world, n); }
    void Seconds(float s) { scene_drive::Seconds(*world, s); }
    void Send(InputEvent::Type type, Vector2 px) { scene_drive::Pointer(*world, type, px); }
    // Pixel of a grid point of the open difficulty.
    Vector2 Px(float gx, float gy) const {
        return world->MainCamera().WorldToScreenPoint(field->PositionByLevel(state->level, gx, gy)).xy();
    }
    void Down(float gx, float gy) { Send(InputEvent::Type::Down, Px(gx, gy)); }
    void Move(float gx, float gy) { Send(InputEvent::Type::Move, Px(gx, gy)); }
    void Up(float gx, float gy) { Send(InputEvent::Type::Up, Px(gx, gy)); }
    void TapGrid(float gx, float gy) {
        Down(gx, gy);
        Up(gx, gy);
    }
    void Click(const std::string& name) { ASSERT_TRUE(scene_drive::TapNode(*world, name)) << name; }
    void PickColour(ColorIndex c) { Click("Button_" + std::to_string(static_cast<int>(c))); }
    // Tap A, tap B, drag from A to B through a point in between, release.
    void DrawLine(const Line& line) {
        TapGrid(line.pointA.x, line.pointA.y);
        TapGrid(line.pointB.x, line.pointB.y);
        Down(line.pointA.x, line.pointA.y);
        Move((line.pointA.x + line.pointB.x) / 2, (line.pointA.y + line.pointB.y) / 2);
        Move(line.pointB.x, line.pointB.y);
        Up(line.pointB.x, line.pointB.y);
    }

    DrawingSystemState StateNow() const { return drawing->CurrentState().value(); }
    Node* Active(const std::string& name) const { return world->FindActive(name); }
    Vector3 Pos(float gx, float gy) const { return field->PositionByLevel(state->level, gx, gy); }
};
