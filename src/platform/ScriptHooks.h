#pragma once
// Hooks that let scripts and end-to-end tests address the game in its own terms. The game field
// registers gridToScreen while it is on screen (and clears it when it goes); the script runner's
// grid-* commands use it to find the pixel of a grid point.
#include <functional>
#include <optional>

#include "platform/Math.h"

struct ScriptHooks {
    // Grid point -> screen pixel (origin bottom-left), or nullopt when the point is off the field.
    static inline std::function<std::optional<Vector2>(Vector2 grid)> gridToScreen;
};
