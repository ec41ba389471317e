#pragma once
// One coloured part of a picture: its lines are drawn in order, in its colour. A composition (a
// picture) is an ordered list of figures, drawn in list order.
#include <vector>

#include "model/ColorIndex.h"
#include "model/Line.h"

struct Figure {
    ColorIndex colorIndex = ColorIndex::Red;
    std::vector<Line> lines;

    bool operator==(const Figure&) const = default;
};

using Composition = std::vector<Figure>;
