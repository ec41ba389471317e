#pragma once
// The game field as the game opens it, headless: the real game scene (scene 2 and its
// controller) on a level file written for the test, so a picture of any shape starts the way
// the level selection and --level start one. Pointer events go one per frame to the pixels of
// grid nodes, so they travel World -> TouchPad -> FieldEventManager -> Drawing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drawing/Drawing.h"
#include "drawing/FieldEventManager.h"
#include "drawing/Palette.h"
#include "field/FieldManager.h"
#include "model/Difficulties.h"
#include "model/Progress.h"
#include "model/StateManager.h"
#include "platform/Log.h"
#include "scene/GameAction.h"
#include "scene/GameSceneKit.h"

inline Line L(float ax, float ay, float bx, float by) { return Line{{ax, ay}, {bx, by}, "A", "B"}; }
inline Figure F(ColorIndex c, std::vector<Line> lines) { return Figure{c, std::move(lines)}; }

struct FieldScene : scene_test::GameSceneTest {
    // The level whose file the test's picture replaces.
    static constexpr int kLevelNumber = 1;
    std::unique_ptr<scene_test::ResourceOverlay> levels;
    Drawing* drawing = nullptr;
    FieldManager* field = nullptr;
    int linePassed = 0;

    void TearDown() override {
        GameSceneTest::TearDown();
        levels.reset();
    }

    // Opens the field of `level` on `composition`, from its level file.
    void Open(Level level, const Composition& composition, Vector2 size = {1080, 1920}) {
        WritePicture(level, composition);
        OpenLevel(level, kLevelNumber, size);
    }
    // Opens level `number` of `level` from its file, as the level selection does.
    void OpenLevel(Level level, int number, Vector2 size = {1080, 1920}) {
        screen = size;
        GameSceneTest::Open(level, number);
        drawing = DrawingEngine();
        field = Field();
        FieldEventManager::OnLinePassed.Subscribe(drawing, [this] { ++linePassed; }, 99);
    }
    // Starts `composition` again on the open field the way the congratulation's again button
    // does: read from the level's file.
    void Restart(const Composition& composition) {
        WritePicture(state->level, composition);
        Action()->CompositionReset();
    }

    void Down(float gx, float gy) { Send(InputEvent::Type::Down, Px(gx, gy)); }
    void Move(float gx, float gy) { Send(InputEvent::Type::Move, Px(gx, gy)); }
    void Up(float gx, float gy) { Send(InputEvent::Type::Up, Px(gx, gy)); }
    void TapGrid(float gx, float gy) {
        Down(gx, gy);
        Up(gx, gy);
    }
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
    Vector3 Pos(float gx, float gy) const { return field->PositionByLevel(state->level, gx, gy); }

private:
    void WritePicture(Level level, const Composition& composition) {
        if (!levels) levels = std::make_unique<scene_test::ResourceOverlay>();
        const DifficultyRow& row = DifficultyOf(level);
        levels->WriteLevel(std::string(row.name), kLevelNumber, composition,
                           std::to_string(row.lowest) + ".." + std::to_string(row.highest));
    }
};
