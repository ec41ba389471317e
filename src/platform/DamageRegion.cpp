#include "platform/DamageRegion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
float AreaOf(const RectF& r) { return r.w * r.h; }
RectF Join(const RectF& a, const RectF& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}
// Pixels a join would redraw that neither rectangle needs.
float Waste(const RectF& a, const RectF& b) { return AreaOf(Join(a, b)) - AreaOf(a) - AreaOf(b); }
// Below this a join is cheaper than one more pass over the commands (about a 48 px square).
constexpr float kCheapJoin = 48 * 48;
}  // namespace

void DamageRegion::Add(const RectF& r, const RectF& bounds) {
    const float x0 = std::max(std::floor(r.x), bounds.x), y0 = std::max(std::floor(r.y), bounds.y);
    const float x1 = std::min(std::ceil(r.x + r.w), bounds.x + bounds.w);
    const float y1 = std::min(std::ceil(r.y + r.h), bounds.y + bounds.h);
    if (x1 <= x0 || y1 <= y0) return;
    Insert({x0, y0, x1 - x0, y1 - y0});
    while (rects_.size() > maxRects_) {
        size_t bestA = 0, bestB = 1;
        float best = std::numeric_limits<float>::max();
        for (size_t a = 0; a < rects_.size(); ++a)
            for (size_t b = a + 1; b < rects_.size(); ++b)
                if (const float w = Waste(rects_[a], rects_[b]); w < best) best = w, bestA = a, bestB = b;
        const RectF joined = Join(rects_[bestA], rects_[bestB]);
        rects_.erase(rects_.begin() + static_cast<long>(bestB));
        rects_.erase(rects_.begin() + static_cast<long>(bestA));
        Insert(joined);
    }
}

// Joins `r` with every rectangle it nearly touches or largely overlaps, until none is left to
// join. Rectangles that only cross (a thin one over the end of a wide one) stay apart: each is
// cleared and drawn whole, so the pixels they share come out the same, while their box could
// hold far more than both.
void DamageRegion::Insert(RectF r) {
    for (size_t i = 0; i < rects_.size();) {
        if (Waste(rects_[i], r) <= kCheapJoin) {
            r = Join(rects_[i], r);
            rects_.erase(rects_.begin() + static_cast<long>(i));
            i = 0;  // the larger rectangle may now reach others
        } else {
            ++i;
        }
    }
    rects_.push_back(r);
}

float DamageRegion::Area() const {
    float a = 0;
    for (const RectF& r : rects_) a += AreaOf(r);
    return a;
}
