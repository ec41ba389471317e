// Construction of the visible field: squared sheet, axes, numbers.
#include <cmath>

#include "field/FieldManager.h"
#include "platform/Log.h"

namespace {
int Truncate(float v) { return static_cast<int>(std::trunc(v)); }

Node* CopyAt(Node* original, Node* container, Vector3 position) {
    Node* copy = Node::Instantiate(original, container);
    copy->SetPosition(position);
    copy->SetActive(true);
    return copy;
}
}  // namespace

void FieldManager::FieldGenerate(Level level) {
    CellGenerate(CellParam(parent.Get(), lineHorizontal.Get(), lineVertical.Get(), cellOffsetX, cellOffsetY, cellStep));
    AxisGenerate(GetScaleCoefficient(ScaleDependense::Power).backPow, level);
    NumbersGenerate(level);
}

void FieldManager::DestroyField() {
    Node* p = parent.Get();
    if (!p) return;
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
    const int H = Truncate((up - down) / cellStep) + 1;
    const int W = Truncate((right - left) / cellStep);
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
    const float n = static_cast<float>(countNumbersInMedium);
    const float h = static_cast<float>(countNumbersInHard);
    switch (level) {
        case Level::Easy:
        case Level::Medium:
            // Easy shares the Medium axes: one cell per unit of the Medium range.
            Place(axisX.Get(), h + 0.3f, 0, Level::Medium);
            Place(axisY.Get(), 0, h + 0.3f, Level::Medium);
            Place(arrow_axis_x.Get(), n + 0.6f, 0, Level::Medium);
            Place(arrow_axis_y.Get(), 0, n + 0.6f, Level::Medium);
            Place(labelX.Get(), n + 1.5f, -0.2f, Level::Medium);
            Place(labelY.Get(), 0.5f, n + 1.5f, Level::Medium);
            break;
        case Level::Hard:
            Place(axisX.Get(), 0.3f, 0, Level::Hard);
            Place(axisY.Get(), 0, 0.3f, Level::Hard);
            Place(arrow_axis_x.Get(), 5.7f, 0, Level::Hard);
            Place(arrow_axis_y.Get(), 0, 5.7f, Level::Hard);
            Place(labelX.Get(), 6.5f, -0.2f, Level::Hard);
            Place(labelY.Get(), 0.5f, 6.5f, Level::Hard);
            break;
    }
}

void FieldManager::NumbersGenerate(Level level) {
    if (numbers.size() < 11 || numbersNegative.size() < 5) {
        Log::Error("The field needs 11 number labels and 5 negative ones");
        return;
    }
    switch (level) {
        case Level::Easy: NumbersGenerateEasy(); break;
        case Level::Medium: NumbersGenerateMedium(); break;
        case Level::Hard: NumbersGenerateHard(); break;
    }
}

void FieldManager::NumbersGenerateEasy() {
    Place(numbers[0].Get(), -0.375f, -0.375f, Level::Easy);
    for (int i = 1; i <= 5; ++i) {
        float v = static_cast<float>(i);
        Clone(numbers[i].Get(), parent.Get(), -0.425f, v, Level::Easy);
        Place(numbers[i].Get(), v, -0.375f, Level::Easy);
    }
}

void FieldManager::NumbersGenerateMedium() {
    Place(numbers[0].Get(), -0.75f, -0.75f, Level::Medium);
    for (size_t i = 1; i < numbers.size() - 1; ++i) {
        float v = static_cast<float>(i);
        Clone(numbers[i].Get(), parent.Get(), -0.85f, v, Level::Medium);
        Place(numbers[i].Get(), v, -0.75f, Level::Medium);
    }
    Clone(numbers[10].Get(), parent.Get(), -0.75f, 10, Level::Medium);
    Place(numbers[10].Get(), 10, -0.75f, Level::Medium);
}

void FieldManager::NumbersGenerateHard() {
    // Along the bottom and left edges, not the axes through the middle; 0 stands on both.
    for (int i = 0; i <= 5; ++i) {
        float v = static_cast<float>(i);
        Clone(numbers[i].Get(), parent.Get(), -5.85f, v, Level::Hard);
        Place(numbers[i].Get(), v, -6, Level::Hard);
    }
    for (int k = 0; k <= 4; ++k) {
        float v = -static_cast<float>(k + 1);
        Place(numbersNegative[k].Get(), v, -6, Level::Hard);
        Clone(numbersNegative[k].Get(), parent.Get(), -5.85f, v, Level::Hard);
    }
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

Node* FieldManager::CloneV2(Node* object, Node* container, Vector2 position2d, Level level) {
    if (!object || !container) return nullptr;
    return CopyAt(object, container, PositionByLevel(level, position2d));
}
