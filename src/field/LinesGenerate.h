#pragma once
// Squared-paper rulings for screens that carry a background: knows the cell size (the game
// field's, scaled with the canvas height) and the area to cover, and builds the lines. The
// decision when to build belongs to BackGroundGenerate.
#include "field/Pow.h"
#include "field/ScaleDependense.h"
#include "platform/Component.h"
#include "platform/Node.h"

class LinesGenerate : public ComponentT<LinesGenerate> {
public:
    static constexpr float cellStepDefault = 0.375f;  // cell size at the reference canvas height
    static constexpr float kReferenceCanvasHeight = 1366.0f;

    float cellStep = cellStepDefault;
    // Their scene positions bound the area: left and right by x, up and down by y.
    NodeHandle leftMarker, rightMarker, upMarker, downMarker;

    // As the field's coefficient, but from the rectangle height of `canvas`: on a portrait screen
    // k = height / 1366 gives (k, 1) for Linear and (sqrt k, sqrt k) for Power; else (1, 1).
    Pow GetScaleCoefficient(const Node* canvas, ScaleDependense scDependense) const;
    void CellSizeUpdate(const Node* parent);
    // Copies of the two templates under `parent`, one cell apart, covering the marked area with
    // three extra cells above and below.
    void CellGenerate(Node* parent, Node* lineHorizontal, Node* lineVertical);
    void LinesClear(Node* parent);
};
