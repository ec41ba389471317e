#pragma once
// A polyline in scene units (or pixels under a screen canvas), drawn through the camera.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

struct Material {
    Color color{0, 0, 0, 255};
    bool dotted = false;            // dashes along the line
    Vector2 mainTextureScale{1, 1}; // x: dashes per scene unit, as a dotted texture repeats
    // x counts repeats over the whole polyline instead (a texture tiled along the line).
    bool repeatsAlongLine = false;
    bool operator==(const Material&) const = default;
};

class LineRenderer : public ComponentT<LineRenderer> {
public:
    bool useWorldSpace = true;  // false: points are local to the node
    float widthMultiplier = 0.05f;
    int sortingOrder = 0;
    bool roundCaps = true;

    const std::vector<Vector3>& Points() const { return points_; }
    int positionCount() const { return static_cast<int>(points_.size()); }
    void SetPositionCount(int n);
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> points);
    Material& material() { return material_; }
    const Material& material() const { return material_; }
    void SetMaterial(const Material& m);

private:
    std::vector<Vector3> points_;
    Material material_;
};

// Points of a 2D edge collider (drawn lines get one each); no physics runs on them.
class EdgeCollider2D : public ComponentT<EdgeCollider2D> {
public:
    std::vector<Vector2> points;
    void SetPoints(std::vector<Vector2> p) { points = std::move(p); }
};
