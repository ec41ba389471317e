#pragma once
// The part of a frame that must be drawn again, as a few rectangles rather than one: a marker
// changing on the field and a caption changing at the top redraw two small boxes, not the
// whole screen between them. DrawList fills one per frame from the commands that changed.
#include <cstddef>
#include <vector>

#include "platform/Math.h"

class DamageRegion {
public:
    // More rectangles cost a pass over the frame's commands each; beyond this many the two
    // that waste least when joined are joined.
    static constexpr size_t kMaxRects = 8;

    void Clear() { rects_.clear(); }
    // A frame whose kept pixels were moved (a scroll) is damaged in many thin pieces (the
    // paper's lines between the cards): joined into a few, they would cross every card.
    static constexpr size_t kMaxRectsMoved = 96;
    void SetMaxRects(size_t n) { maxRects_ = n; }
    // Adds the whole pixels covering `r` (origin bottom-left), within `bounds`.
    void Add(const RectF& r, const RectF& bounds);
    // Whole-pixel rectangles together covering everything added. They may cross: each is
    // cleared and drawn whole, so what they share comes out the same either way.
    const std::vector<RectF>& Rects() const { return rects_; }
    float Area() const;
    bool Empty() const { return rects_.empty(); }

private:
    void Insert(RectF r);
    std::vector<RectF> rects_;
    size_t maxRects_ = kMaxRects;
};
