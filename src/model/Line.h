#pragma once
// One segment of a picture: two grid points (whole numbers held in floats, x right, y up, origin
// where the axes cross) and the labels the player sees at its ends.
#include <string>

#include "platform/Math.h"

struct Line {
    Vector2 pointA;
    Vector2 pointB;
    std::string nameA;
    std::string nameB;

    bool operator==(const Line&) const = default;
};
