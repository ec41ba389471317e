/*
 * Recomputes the whole grid from the current children and writes only values that differ, so a
 * settled layout makes no setter calls.
 */
#include "menus/GridLayout.h"

#include <cmath>

#include "platform/Node.h"

namespace {
bool Near(Vector3 a, Vector3 b) { return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f; }
}  // namespace

void GridLayout::Arrange() {
    Node* n = GetNode();
    if (!n || columns < 1) return;
    // With the defaults, 4 cells of 120 and 3 gaps of 20 make 540; in a node 600 wide the row
    // starts at 30.
    const float rowWidth = columns * cellSize.x + (columns - 1) * spacing.x;
    const float left = (n->Width() - rowWidth) / 2;
    int placed = 0;
    for (Node* child : n->Children()) {
        if (child->DestroyPending() || !child->ActiveSelf()) continue;
        const int col = placed % columns, row = placed / columns;
        ++placed;
        if (!(child->Anchor() == Vector2{0, 1})) child->SetAnchor({0, 1});
        if (!(child->Pivot() == Vector2{0.5f, 0.5f})) child->SetPivot({0.5f, 0.5f});
        if (!(child->Size() == cellSize)) child->SetSize(cellSize);
        // Measured from the top-left anchor to the cell's centre, so y grows negative downwards.
        Vector3 pos{left + col * (cellSize.x + spacing.x) + cellSize.x / 2,
                    -(paddingTop + row * (cellSize.y + spacing.y) + cellSize.y / 2), 0};
        if (!Near(child->LocalPosition(), pos)) child->SetLocalPosition(pos);
    }
    // Rounds up: 5 placed children in 4 columns give (5 + 3) / 4 = 2 rows.
    const int rows = (placed + columns - 1) / columns;
    float height = paddingTop + paddingBottom + rows * cellSize.y + (rows > 0 ? (rows - 1) * spacing.y : 0.0f);
    if (std::fabs(n->Height() - height) > 0.01f) n->SetSize({n->Width(), height});
}
