/*
 * Scales the canvas by screen width alone and lets its height follow: a 1536 x 3000 screen gives
 * scale 2 and a canvas of 768 x 1500 units.
 */
#include "platform/Canvas.h"

#include "platform/Node.h"

void Canvas::Fit(Vector2 screen) {
    Node* n = GetNode();
    if (!n || screen.x <= 0 || screen.y <= 0) return;
    scaleFactor_ = screen.x / kReference.x;
    n->SetLocalPosition({screen.x / 2, screen.y / 2, 0});
    n->SetLocalScale({scaleFactor_, scaleFactor_, 1});
    n->SetPivot({0.5f, 0.5f});
    n->SetSize({kReference.x, screen.y / scaleFactor_});
}
