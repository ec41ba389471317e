// A thick dashed line that runs far off the output (a guide to a marker parked off the field)
// is built only where it can show, and exactly as it would be there without the cut.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "platform/sdl/Mesh2D.h"

namespace {
using Triangle = std::array<float, 6>;

// The triangles whose box meets `r`, as coordinates.
std::set<Triangle> Meeting(const Mesh2D& m, const RectF& r) {
    std::set<Triangle> out;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Triangle t;
        float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
        for (int k = 0; k < 3; ++k) {
            const Vector2 p = m.vertices[static_cast<size_t>(m.indices[i + k])];
            t[2 * k] = p.x, t[2 * k + 1] = p.y;
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        if (x1 >= r.x && x0 <= r.x + r.w && y1 >= r.y && y0 <= r.y + r.h) out.insert(t);
    }
    return out;
}

TEST(MeshKeepTest, ADashedLineFarOffTheOutputIsBuiltOnlyWhereItShows) {
    const RectF screen{0, 0, 540, 960};
    const std::vector<Vector2> guide{{66, 77575}, {66, 222}, {77419, 222}};  // an L through the screen
    for (bool caps : {true, false}) {
        Mesh2D whole, kept;
        whole.AddPolyline(guide, 2.1f, 3.9f, caps);
        kept.AddPolyline(guide, 2.1f, 3.9f, caps, &screen);
        EXPECT_GT(whole.vertices.size(), 50000u);  // tens of thousands of dashes
        EXPECT_LT(kept.vertices.size(), whole.vertices.size() / 50) << "caps " << caps;
        EXPECT_EQ(Meeting(kept, screen), Meeting(whole, screen)) << "caps " << caps;
        EXPECT_FALSE(Meeting(kept, screen).empty());
    }
}
}  // namespace
