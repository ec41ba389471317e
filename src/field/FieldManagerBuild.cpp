// Construction of the visible field: squared sheet, axes, numbers.
#include <cmath>
#include <string>

#include "field/FieldManager.h"
#include "model/Difficulties.h"
#include "platform/Log.h"

namespace {
int Truncate(float v) { return static_cast<int>(std::trunc(v)); }

// Activates the copy explicitly, so it shows even when the original is a hidden template.
Node* CopyAt(Node* original, Node* container, Vector3 position) {
    Node* copy = Node::Instantiate(original, container);
    copy->SetPosition(position);
    copy->SetActive(true);
    return copy;
}
}  // namespace

// Adds to whatever the container already holds, so DestroyField has to run first or the old lines
// and numbers stay underneath. The cell step must be final by then too, since rulings, axes and
// numbers are all laid out from it.
void FieldManager::FieldGenerate(Level level) {
    const float rulings = DifficultyOf(level).RulingsPerCell();
    // The offsets grow by the factor the step shrinks by, which keeps the shift the same: half a
    // cell at two rulings per cell is 1 ruling of half the size.
    CellGenerate(CellParam(parent.Get(), lineHorizontal.Get(), lineVertical.Get(), cellOffsetX * rulings,
                           cellOffsetY * rulings, cellStep / rulings));
    AxisGenerate(GetScaleCoefficient(ScaleDependense::Power).backPow, level);
    NumbersGenerate(level);
}

void FieldManager::DestroyField() {
    Node* p = parent.Get();
    if (!p) return;
    // Every child goes, not just the generated copies, so a template kept under this container
    // would be lost with them.
    for (Node* child : p->Children()) Node::Destroy(child);
}

void FieldManager::CellGenerate(const CellParam& cellParam) {
    if (!cellParam.parent || !cellParam.hLine || !cellParam.vLine || !leftMarker || !rightMarker || !upMarker ||
        !downMarker) {
        Log::Error("Field grid: a line template, the container or a bounding marker is missing");
        return;
    }
    const float s = cellParam.step;
    const float left = leftMarker->Position().x, right = rightMarker->Position().x;
    const float up = upMarker->Position().y, down = downMarker->Position().y;
    // The markers decide only how many lines there are; the lines spread out from the template's
    // own position. A height of 4 at step 0.5 gives 9 rows, k running from -4 to 4, while a width
    // of 4 gives 8 columns, from -4 to 3.
    const int H = Truncate((up - down) / s) + 1;
    const int W = Truncate((right - left) / s);
    const float hY = cellParam.hLine->Position().y;
    const float vX = cellParam.vLine->Position().x;
    for (int k = -(H / 2), n = 0; n < H; ++k, ++n)
        CopyAt(cellParam.hLine, cellParam.parent, {0, s * k + s * cellParam.hOffset + hY, 0});
    for (int k = -(W / 2), n = 0; n < W; ++k, ++n)
        CopyAt(cellParam.vLine, cellParam.parent, {s * k + s * cellParam.vOffset + vX, 0, 0});
}

void FieldManager::AxisGenerate(float coefScaling, Level level) {
    if (Node* ax = axisX.Get()) ax->SetLocalScale({coefScaling * 100, coefScaling * 100, 100});
    if (Node* ay = axisY.Get()) ay->SetLocalScale({coefScaling * 100, coefScaling * 100, 100});
    // In cells from the paper's lower-left: the axes run through zero when the range has
    // negative numbers, else along the paper's edges.
    const DifficultyRow& paper = DifficultyOf(level);
    // For a range of -10 to 10 at half a cell per unit, zero lies 10 * 0.5 = 5 cells in, the
    // middle of the paper.
    const float zero = paper.AxesInside() ? -static_cast<float>(paper.lowest) * paper.CellsPerUnit() : 0;
    const float end = DifficultyRow::kFieldCells, middle = end / 2;
    // Crossing axes have always had their arrows a tenth of a cell further out.
    const float arrow = end + (paper.AxesInside() ? 0.7f : 0.6f);
    // The 0.3 shifts each axis toward its arrow, which stands beyond the last cell. PlaceInCells
    // skips null nodes, so a layout may leave out an arrow or a letter.
    PlaceInCells(axisX.Get(), middle + 0.3f, zero);
    PlaceInCells(axisY.Get(), zero, middle + 0.3f);
    PlaceInCells(arrow_axis_x.Get(), arrow, zero);
    PlaceInCells(arrow_axis_y.Get(), zero, arrow);
    PlaceInCells(labelX.Get(), end + 1.5f, zero - 0.2f);
    PlaceInCells(labelY.Get(), zero + 0.5f, end + 1.5f);
}

Node* FieldManager::NumberTemplate(int value) const {
    // Zero belongs to the first list, so the negative one starts at -1: -1 is slot 0 and -10 is
    // slot 9.
    const size_t slot = static_cast<size_t>(value >= 0 ? value : -value - 1);
    const auto& list = value >= 0 ? numbers : numbersNegative;
    return slot < list.size() ? list[slot].Get() : nullptr;
}

void FieldManager::NumbersGenerate(Level level) {
    const DifficultyRow& paper = DifficultyOf(level);
    // Every label is looked up before the first is placed, so a missing one leaves no
    // half-numbered field.
    for (int v = paper.lowest; v <= paper.highest; v += paper.NumberStep())
        if (!NumberTemplate(v)) {
            Log::Error("The field has no number label for " + std::to_string(v));
            return;
        }
    const float k = paper.CellsPerUnit();
    // In a range starting at -10 with half a cell per unit, 4 stands at (4 + 10) * 0.5 = 7 cells.
    auto cells = [&](int v) { return static_cast<float>(v - paper.lowest) * k; };
    // Along the bottom and left edges, not along axes through the middle. With the axes on the
    // edges the lowest number stands once, in the corner; otherwise it stands on both.
    if (!paper.AxesInside()) PlaceInCells(NumberTemplate(paper.lowest), -0.75f, -0.75f);
    for (int v = paper.lowest; v <= paper.highest; v += paper.NumberStep()) {
        if (!paper.AxesInside() && v == paper.lowest) continue;
        Node* number = NumberTemplate(v);
        const float at = cells(v);
        if (paper.AxesInside()) {
            // The label itself serves the bottom edge and a copy of it the left edge, so each
            // number needs just one label in the layout.
            PlaceInCells(number, at, -1);
            CloneInCells(number, -0.85f, at);
        } else {
            // Two digits stand a little further right, clear of the paper's edge.
            CloneInCells(number, v >= 10 ? -0.75f : -0.85f, at);
            PlaceInCells(number, at, -0.75f);
        }
    }
}

void FieldManager::PlaceInCells(Node* object, float cellX, float cellY) {
    if (!object) return;
    object->SetPosition(CellPosition(cellX, cellY));
    object->SetActive(true);
}

void FieldManager::CloneInCells(Node* object, float cellX, float cellY) {
    if (!object || !parent) return;
    // The copy gets a fixed scale, whereas PlaceInCells leaves the label's own scale as it was.
    CopyAt(object, parent.Get(), CellPosition(cellX, cellY))->SetLocalScale({100, 100, 100});
}

void FieldManager::Place(Node* object, float x, float y, Level level) {
    if (!object) return;
    object->SetPosition(PositionByLevel(level, x, y));
    object->SetActive(true);
}

Node* FieldManager::Clone(Node* object, Node* container, float x, float y, Level level) {
    if (!object || !container) return nullptr;
    Node* copy = CopyAt(object, container, PositionByLevel(level, x, y));
    copy->SetLocalScale({100, 100, 100});
    return copy;
}

// Unlike Clone, leaves the scale as Instantiate made it.
Node* FieldManager::CloneV2(Node* object, Node* container, Vector2 position2d, Level level) {
    if (!object || !container) return nullptr;
    return CopyAt(object, container, PositionByLevel(level, position2d));
}
