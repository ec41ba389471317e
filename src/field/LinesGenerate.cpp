/*
 * Rules the background by stamping copies of one horizontal and one vertical template under a
 * container, cellStep apart. The four markers decide how many lines are made, while the templates'
 * own positions decide where the middle ones lie. Generating only adds lines, so cellStep has to
 * be set beforehand, and a rebuild has to call LinesClear first.
 */
#include "field/LinesGenerate.h"

#include <cmath>

#include "model/HelperUtils.h"
#include "platform/Device.h"
#include "platform/Log.h"

Pow LinesGenerate::GetScaleCoefficient(const Node* canvas, ScaleDependense scDependense) const {
    const Vector2 screen = Device::ScreenSize();
    if (canvas && screen.y > 0 && screen.x / screen.y < 1) {
        const float k = canvas->Height() / kReferenceCanvasHeight;
        switch (scDependense) {
            case ScaleDependense::Linear: return Pow(k, 1);
            case ScaleDependense::Power: return Pow(std::sqrt(k), std::sqrt(k));
        }
    }
    return Pow(1, 1);
}

void LinesGenerate::CellSizeUpdate(const Node* parent) {
    cellStep = cellStepDefault / GetScaleCoefficient(parent, ScaleDependense::Power).forwardPow;
}

void LinesGenerate::CellGenerate(Node* parent, Node* lineHorizontal, Node* lineVertical) {
    if (!parent || !lineHorizontal || !lineVertical || !leftMarker || !rightMarker || !upMarker || !downMarker) {
        Log::Error("Background grid: a line template, the container or a bounding marker is missing");
        return;
    }
    const float s = cellStep;
    // Written this way round, the test also turns away NaN, along with zero and negative steps,
    // before the divisions below.
    if (!(s > 0)) return;
    const float left = leftMarker->Position().x, right = rightMarker->Position().x;
    const float up = upMarker->Position().y, down = downMarker->Position().y;
    const int W = static_cast<int>(std::trunc((right - left) / s));
    // Six spare rows carry the rulings past the markers: a height of 5 at step 0.5 gives 10 + 6 =
    // 16, k running from -8 to 7.
    const int H = static_cast<int>(std::trunc((up - down) / s)) + 6;
    const float hY = lineHorizontal->Position().y;
    const float vX = lineVertical->Position().x;
    auto copyAt = [parent](Node* original, Vector3 position) {
        Node* copy = Node::Instantiate(original, parent);
        copy->SetPosition(position);
        copy->SetActive(true);
    };
    for (int k = -(H / 2), n = 0; n < H; ++k, ++n) copyAt(lineHorizontal, {0, s * k + hY, 0});
    for (int k = -(W / 2), n = 0; n < W; ++k, ++n) copyAt(lineVertical, {s * k + vX, 0, 0});
}

void LinesGenerate::LinesClear(Node* parent) { HelperUtils::ClearChildren(parent); }
