#pragma once
// Where a difficulty's squared grid lies on a page or an image, and the mapping from grid
// coordinates to that surface (x right, y down, in the surface's own units). Pure arithmetic,
// shared by the worksheet pages, the saved pictures and the poster.
#include "model/Difficulties.h"
#include "model/Level.h"

struct GridFrame {
    double left = 0;
    double top = 0;
    double side = 0;  // the grid is square
    int min = 0;      // both axes run from min to max
    int max = 5;

    // The difficulty's range, from its table row.
    static GridFrame For(Level level, double left, double top, double side) {
        const DifficultyRow& paper = DifficultyOf(level);
        return GridFrame{left, top, side, paper.lowest, paper.highest};
    }
    int Cells() const { return max - min; }
    double Cell() const { return side / Cells(); }
    double X(double gx) const { return left + (gx - min) * Cell(); }
    double Y(double gy) const { return top + (max - gy) * Cell(); }
};
