#pragma once
// One line the player drew: its renderer and the grid points it joins (z = 0).
#include <vector>

#include "platform/LifeToken.h"
#include "platform/LineRenderer.h"
#include "platform/Math.h"

class LineRendererWithDiscrete {
public:
    Handle<::LineRenderer> LineRenderer;
    std::vector<Vector3> positions;
};
