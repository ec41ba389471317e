/*
 * Builds triangles for polylines, discs and quads by appending to one vertex list and one index
 * list, so several shapes can share a mesh. AddPolyline hands a plain path whole to AddSolid, or
 * cuts it into dashes and hands over each one; AddSolid lays a quad along each segment and discs
 * on the joins. The kept rectangle sits in keep_ only while AddPolyline runs, so the caller's
 * rectangle has to live just as long as the call.
 */
#include "platform/sdl/Mesh2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Radius 10 gives 12 segments; radius 2 would give 2 and is raised to 6, radius 40 would give 48
// and is cut to 32.
int ArcSegments(float radius) { return std::clamp(static_cast<int>(radius * 1.2f), 6, 32); }
}  // namespace

void Mesh2D::AddQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Both triangles share the diagonal a-c, so the corners must come in order around the outline.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Mesh2D::AddDisc(Vector2 centre, float radius) {
    int n = ArcSegments(radius);
    int base = static_cast<int>(vertices.size());
    vertices.push_back(centre);
    for (int i = 0; i < n; ++i) {
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        vertices.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    // A fan around the centre at `base`; the modulo closes it: with n = 6, i = 5 gives base, base
    // + 6, base + 1.
    for (int i = 0; i < n; ++i) indices.insert(indices.end(), {base, base + 1 + i, base + 1 + (i + 1) % n});
}

// Whether the box around a..b grown by `reach` misses the kept rectangle.
bool Mesh2D::Outside(Vector2 a, Vector2 b, float reach) const {
    if (!keep_) return false;
    return std::max(a.x, b.x) + reach < keep_->x || std::min(a.x, b.x) - reach > keep_->x + keep_->w ||
           std::max(a.y, b.y) + reach < keep_->y || std::min(a.y, b.y) - reach > keep_->y + keep_->h;
}

void Mesh2D::AddSolid(const std::vector<Vector2>& pts, float hw, bool roundCaps) {
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Vector2 a = pts[i], b = pts[i + 1];
        if (Outside(a, b, 2 * hw)) continue;  // square ends reach hw further
        Vector2 d = b - a;
        float len = d.Length();
        // Skips near-zero segments, whose length is a divisor below.
        if (len < 1e-4f) continue;
        Vector2 n{-d.y / len * hw, d.x / len * hw};
        if (!roundCaps) {
            // Square ends reach half the width past the end points, as a flat line would.
            Vector2 t{d.x / len * hw, d.y / len * hw};
            if (i == 0) a = a - t;
            if (i + 2 == pts.size()) b = b + t;
        }
        AddQuad(a + n, b + n, b - n, a - n);
    }
    // Round joins keep corners closed whatever the angle.
    auto disc = [&](Vector2 c) {
        if (!Outside(c, c, hw)) AddDisc(c, hw);
    };
    for (size_t i = 1; i + 1 < pts.size(); ++i) disc(pts[i]);
    if (roundCaps && !pts.empty()) {
        disc(pts.front());
        if (pts.size() > 1) disc(pts.back());
    }
}

void Mesh2D::AddPolyline(const std::vector<Vector2>& pts, float widthPx, float dashPx, bool roundCaps, const RectF* keep) {
    if (pts.size() < 2 || widthPx <= 0) return;
    keep_ = keep;
    float hw = widthPx / 2;
    if (dashPx <= 0) {
        AddSolid(pts, hw, roundCaps);
        keep_ = nullptr;
        return;
    }
    // Walk the path; the dash pattern runs on across corners.
    std::vector<Vector2> dash;
    bool on = true;
    float left = dashPx;  // length remaining in the current dash or gap
    dash.push_back(pts[0]);
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Vector2 a = pts[i], b = pts[i + 1];
        float len = (b - a).Length();
        float pos = 0;
        // Each pass stops at the nearer of the pattern's next switch and the corner: dashPx 4 on a
        // segment of 10 steps 4, 4, 2, and the next segment starts with 2 left of that dash.
        while (len - pos > 1e-4f) {
            float step = std::min(left, len - pos);
            pos += step;
            left -= step;
            Vector2 p = a + (b - a) * (pos / len);
            if (on) dash.push_back(p);
            if (left <= 1e-4f) {
                if (on) {
                    // Ends are added per dash, so each one reaches half the width further both
                    // ways and the gaps shrink by widthPx.
                    AddSolid(dash, hw, roundCaps);
                    dash.clear();
                } else {
                    dash.assign(1, p);
                }
                on = !on;
                left = dashPx;
            }
        }
    }
    // Draws the dash the path's end cut short; a single point means a gap ended just there.
    if (on && dash.size() > 1) AddSolid(dash, hw, roundCaps);
    keep_ = nullptr;
}
