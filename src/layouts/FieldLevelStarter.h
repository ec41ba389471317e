#pragma once
// Stand-in for the game scene controller's level start, so the field can be played on its own
// (--level, tests): when the scene wakes it builds the field for StateManager.level and starts
// StateManager.levelDrawing[level] in the drawing engine, in the controller's order. The game
// scene controller replaces it.
#include "platform/Component.h"
#include "platform/LifeToken.h"

class CompositionsLoader;
class Drawing;
class FieldManager;

class FieldLevelStarter : public ComponentT<FieldLevelStarter> {
public:
    Handle<FieldManager> fieldManager;
    Handle<Drawing> drawing;
    Handle<CompositionsLoader> compositionsLoader;

    void Awake() override;
    // Loads level `number` of the current difficulty and starts drawing it; false (and logged)
    // when the level cannot be loaded.
    bool CompositionInit(int number);
};
