#pragma once
// Stand-in for the game scene controller's level start, so the field can be played on its own
// (--level, tests): when the scene wakes it builds the field for StateManager.level and starts
// level StateManager.levelDrawing[level] in the drawing engine, in the controller's order; like
// the progress bar, it announces the finished picture. The game scene controller and the
// progress bar replace it.
#include "model/Figure.h"
#include "model/Level.h"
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
    bool startOnAwake = true;  // tests start their own compositions

    void Awake() override;
    void OnDestroy() override;
    // The field build: clear, cell size, sheet, axes and numbers, aim at the pointer's node.
    void Generate(Level level);
    // Loads level `number` of the current difficulty and starts it; false when it cannot be
    // loaded (the loader logs why).
    bool CompositionInit(int number);
    // Starts drawing `composition` from its first figure.
    void CompositionInit(const Composition& composition);

private:
    void LinePassedHandler();
    bool announced_ = false;
};
