/*
 * Picks one of two fixed layouts from the display ratio and writes it straight to the nodes,
 * skipping empty handles.
 */
#include "widgets/SizeScreenDevices.h"

namespace {
void Place(Node* node, Vector3 localPosition, float scale) {
    if (!node) return;
    node->SetLocalPosition(localPosition);
    node->SetLocalScale({scale, scale, scale});
}
void Scale(Node* node, float scale) {
    if (node) node->SetLocalScale({scale, scale, scale});
}
}  // namespace

void SizeScreenDevices::Start() {
    // The branches touch different nodes; those of the branch not taken keep their values from the
    // scene.
    if (stateManager->IsDisplayRatioNearQuad()) {
        Place(_drawCoorinateLineText.Get(), {190, 450, 0}, 0.9f);
        Place(_inputCoordinateText.Get(), {130, 450, 0}, 0.8f);
    } else {
        Place(_sizeColorsPanel.Get(), {0, -550, 0}, 1.46f);
        Scale(_sizeButtonsPanel.Get(), 1.55f);
    }
}
