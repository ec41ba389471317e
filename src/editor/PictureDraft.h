#pragma once
// A picture being made in the editor: taps on grid nodes place points, and each tap after the
// first draws a segment from the previous point in the selected colour; lifting the pencil
// makes the next tap start a new run; undo takes back the last segment. Points get the names a
// child reads easily (A ... Z without O and I, which look like 0 and 1, then A1, B1, ...); a tap
// on a point already placed reuses its name. Turns into a level file in the game's own format.
#include <optional>
#include <string>
#include <vector>

#include "model/ColorIndex.h"
#include "model/Figure.h"
#include "model/Level.h"

class PictureDraft {
public:
    explicit PictureDraft(Level range = Level::Easy) : range_(range) {}

    Level Range() const { return range_; }
    // Lowest and highest coordinate of the range (the difficulty's range).
    int Min() const;
    int Max() const;

    void SelectColour(ColorIndex colour) { colour_ = colour; }
    ColorIndex Colour() const { return colour_; }
    // False (and nothing changes) outside the range, or on the point the pencil is already on.
    bool Tap(int x, int y);
    void LiftPencil() { pencil_.reset(); }
    // Takes back the last segment; the pencil goes back to where it started. False when empty.
    bool Undo();

    const Composition& Picture() const { return picture_; }
    bool Empty() const { return picture_.empty(); }
    // Where the pencil is, if it is down.
    std::optional<Vector2> Pencil() const;

    // The level file: {"area_size": "0..5", "title": ..., "tasks": [...]}.
    std::string ToLevelJson(const std::string& title) const;
    // The n-th name (0-based): A, B, ... Z without O and I, then A1, B1, ...
    static std::string PointName(int n);
    static std::string AreaSize(Level range);

private:
    struct Placed {
        int x, y;
        std::string name;
    };
    const Placed& PointAt(int x, int y);
    Level range_;
    ColorIndex colour_ = ColorIndex::Red;
    std::vector<Placed> points_;
    std::optional<size_t> pencil_;           // index into points_
    std::vector<std::optional<size_t>> pencilBefore_;  // per segment, for undo
    Composition picture_;
};
