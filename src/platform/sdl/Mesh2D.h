#pragma once
// Triangle lists for the shapes SDL cannot draw itself: thick polylines (round joins, optional
// round caps, optional dashes). Plain geometry in pixels; SdlRenderer
// hands the result to SDL_RenderGeometry.
#include <vector>

#include "platform/Math.h"

struct Mesh2D {
    std::vector<Vector2> vertices;
    std::vector<int> indices;

    // A polyline `widthPx` thick; dashes and gaps of `dashPx` when dashPx > 0.
    void AddPolyline(const std::vector<Vector2>& points, float widthPx, float dashPx, bool roundCaps);
    void AddDisc(Vector2 centre, float radius);
    void AddQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d);

private:
    void AddSolid(const std::vector<Vector2>& points, float halfWidth, bool roundCaps);
};
