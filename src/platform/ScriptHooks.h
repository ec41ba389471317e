#pragma once
// Hooks that let scripts and end-to-end tests address the game in its own terms. The game field,
// and the picture editor's grid, register gridToScreen while on screen (and clear it when they
// go); the script runner's grid-* commands use it to find the pixel of a grid point.
#include <functional>
#include <optional>

#include "platform/Math.h"

struct ScriptHooks {
    // Grid point -> screen pixel (origin bottom-left), or nullopt when the point is off the field.
    static inline std::function<std::optional<Vector2>(Vector2 grid)> gridToScreen;
};
