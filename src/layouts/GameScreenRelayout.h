#pragma once
// Lays the game screen out again when the window changes size during a level: the camera band
// of the field, the touch surface, the caption block, the colour panel, the point list and
// every rectangle that covers the whole canvas follow the new screen; the field keeps its grid.
// The game field's layout adds it and fills in its parts; the game scene's layout adds its own.
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/LifeToken.h"
#include "platform/Math.h"
#include "platform/Node.h"

class FieldManager;

class GameScreenRelayout : public ComponentT<GameScreenRelayout> {
public:
    // Set in the scene.
    NodeHandle canvas;
    Handle<FieldManager> fieldManager;
    NodeHandle touchPad, hud, colorPanel;
    std::vector<NodeHandle> fullCanvas;  // shades and holders as large as the canvas
    // Parts laid out by their own builders, told the new canvas size in canvas units.
    std::vector<std::function<void(Vector2 canvasSize)>> followers;
    Vector2 laidOutFor;                  // the screen the scene was built for

    void Update() override;
    // Places everything for the current screen; Update calls it after a size change.
    void Relayout();
};
