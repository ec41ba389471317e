#pragma once
// Lets scripts and end-to-end tests address the game field by grid point: while the field is
// on screen, ScriptHooks::gridToScreen gives the pixel of a grid point of the current
// difficulty (nothing for points off the screen).
#include "platform/Component.h"
#include "platform/LifeToken.h"

class FieldManager;

class GridScriptHook : public ComponentT<GridScriptHook> {
public:
    Handle<FieldManager> fieldManager;

    void OnEnable() override;
    void OnDestroy() override;
};
