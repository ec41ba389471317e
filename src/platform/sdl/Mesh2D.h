#pragma once
// Triangle lists for the shapes SDL cannot draw itself: thick polylines (round joins, optional
// round caps, optional dashes). Plain geometry in pixels; SdlRenderer
// hands the result to SDL_RenderGeometry.
#include <vector>

#include "platform/Math.h"

struct Mesh2D {
    std::vector<Vector2> vertices;
    std::vector<int> indices;

    // A polyline `widthPx` thick; dashes and gaps of `dashPx` when dashPx > 0. With `keep`,
    // pieces wholly outside it are left out (the dash pattern runs on through them): a guide
    // line to a marker parked far off the field would otherwise be tens of thousands of dashes.
    void AddPolyline(const std::vector<Vector2>& points, float widthPx, float dashPx, bool roundCaps,
                     const RectF* keep = nullptr);
    void AddDisc(Vector2 centre, float radius);
    void AddQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d);

private:
    void AddSolid(const std::vector<Vector2>& points, float halfWidth, bool roundCaps);
    bool Outside(Vector2 a, Vector2 b, float reach) const;
    const RectF* keep_ = nullptr;
};
