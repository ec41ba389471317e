#pragma once
// Where a difficulty's squared grid lies on a page or an image, and the mapping from grid
// coordinates to that surface (x right, y down, in the surface's own units). Pure arithmetic,
// shared by the worksheet pages, the saved pictures and the poster.
#include "model/Level.h"

struct GridFrame {
    double left = 0;
    double top = 0;
    double side = 0;  // the grid is square
    int min = 0;      // both axes run from min to max
    int max = 5;

    // Easy 0..5, Medium 0..10, Hard -5..5.
    static GridFrame For(Level level, double left, double top, double side) {
        GridFrame f{left, top, side, 0, 5};
        if (level == Level::Medium) f.max = 10;
        if (level == Level::Hard) f.min = -5, f.max = 5;
        return f;
    }
    int Cells() const { return max - min; }
    double Cell() const { return side / Cells(); }
    double X(double gx) const { return left + (gx - min) * Cell(); }
    double Y(double gy) const { return top + (max - gy) * Cell(); }
};
