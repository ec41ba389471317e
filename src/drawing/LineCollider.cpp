/*
 * Copies a template node for each line and gives the copy's edge collider the line's two end
 * points. Start makes the copy that follows the drag, while Create adds a further one for a fixed
 * line.
 */
#include "drawing/LineCollider.h"

#include "platform/World.h"

void LineCollider::Start() { currentLineCollider = NewCollider(); }

Node* LineCollider::NewCollider() {
    Node* parent = collidersParent.Get();
    Node* tmpl = colliderTemplate.Get();
    if (!parent || !tmpl) return nullptr;
    Node* copy = Node::Instantiate(tmpl, parent);
    copy->SetActive(true);
    return copy;
}

void LineCollider::SetPointsFrom(Node* collider, const LineRenderer& line) const {
    if (!collider || line.positionCount() < 2) return;
    auto* edge = collider->GetComponent<EdgeCollider2D>();
    if (!edge) return;
    const Camera& cam = mainCamera ? *mainCamera : World::Current().MainCamera();
    auto toCanvas = [&](Vector3 p) {
        Vector3 q = cam.WorldToScreenPoint(p);
        float f = canvas ? canvas->ScaleFactor() : 1.0f;
        // Screen pixels divided by the canvas scale: with a factor of 2, (300, 200) becomes (150,
        // 100).
        return Vector2{q.x / f, q.y / f};
    };
    edge->SetPoints({toCanvas(line.GetPosition(0)), toCanvas(line.GetPosition(1))});
}

void LineCollider::UpdateColliderPoints(const LineRenderer& line) { SetPointsFrom(currentLineCollider.Get(), line); }

Node* LineCollider::Create(const LineRenderer& line) {
    SetPointsFrom(NewCollider(), line);
    return GetNode();
}
