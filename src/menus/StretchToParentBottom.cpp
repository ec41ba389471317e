/*
 * Resizes a node's height in world space terms: a top at 500, a bottom at 100 and a scale of 2
 * give 200 units.
 */
#include "menus/StretchToParentBottom.h"

#include <algorithm>
#include <cmath>

#include "platform/Node.h"

void StretchToParentBottom::Fit() {
    Node* n = GetNode();
    Node* parent = n ? n->Parent() : nullptr;
    if (!parent || !parent->HasRect()) return;
    const float scale = n->LossyScale().y;
    if (scale <= 0) return;
    const float top = n->GetWorldCorners()[1].y;
    const float bottom = parent->GetWorldCorners()[0].y + bottomInset * parent->LossyScale().y;
    const float height = std::max(0.0f, (top - bottom) / scale);
    // Differences up to half a unit are ignored, which spares a resize on every update.
    if (std::fabs(height - n->Height()) > 0.5f) n->SetSize({n->Width(), height});
}
