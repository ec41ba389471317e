#pragma once
// Places the children of its node in rows of `columns` equal cells, centred across the node's
// width and starting `paddingTop` below its top, and makes the node exactly as tall as the rows
// need (the content of a ScrollArea). Inactive children and children being destroyed take no
// cell. Runs every frame in the update phase, so blocks made during a frame are in place before
// that frame's end-of-frame work reads their positions.
#include "platform/Component.h"
#include "platform/Math.h"

class GridLayout : public ComponentT<GridLayout> {
public:
    int columns = 4;
    Vector2 cellSize{120, 120};
    Vector2 spacing{20, 20};
    float paddingTop = 0;
    float paddingBottom = 0;

    void Update() override { Arrange(); }
    void Arrange();
};
