#pragma once
// Keeps a 2D edge collider for every fixed line and one that follows the line being dragged,
// in canvas units (pixels divided by the canvas scale factor). Nothing reacts to them yet; they
// are kept for hit tests on drawn lines.
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Component.h"
#include "platform/LineRenderer.h"
#include "platform/Node.h"

class LineCollider : public ComponentT<LineCollider> {
public:
    NodeHandle collidersParent;
    NodeHandle colliderTemplate;  // carries an EdgeCollider2D
    Camera* mainCamera = nullptr;
    Handle<Canvas> canvas;
    NodeHandle currentLineCollider;

    void Start() override;
    // Each drag event, before the renderer is redrawn (so it holds the previous segment).
    void UpdateColliderPoints(const LineRenderer& line);
    // A fixed line: a new collider with the line's two points. Returns this component's node.
    Node* Create(const LineRenderer& line);

private:
    Node* NewCollider();
    void SetPointsFrom(Node* collider, const LineRenderer& line) const;
};
