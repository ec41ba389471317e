#pragma once
// A pointer snapped to the grid: the node before clamping (tells taps outside the field) and the
// same node clamped into the difficulty's range (what the drawing engine uses).
#include "platform/Math.h"

struct Coord {
    Vector2 rawCoord;
    Vector2 ClampedCoord;

    Coord() = default;
    Coord(Vector2 raw, Vector2 clamped) : rawCoord(raw), ClampedCoord(clamped) {}
};
