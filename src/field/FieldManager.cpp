/*
 * Converts between grid coordinates, field positions and pointer pixels. A number of the level's
 * range first becomes cells from the paper's lower-left corner, then scene units through the cell
 * step and the offsets; the pointer path runs the same steps backwards, then rounds and clamps.
 * Both directions read cellStep at the moment of the call, so it has to be set before anything is
 * placed: objects already on the field don't follow a later change.
 */
#include "field/FieldManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/Difficulties.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/World.h"

void FieldManager::Start() {
    if (Node* h = aimLineHorizontal.Get()) h->SetActive(false);
    if (Node* v = aimLineVertical.Get()) v->SetActive(false);
}

namespace {
int LargestMagnitude(Level level) {
    const DifficultyRow& row = DifficultyOf(level);
    return std::max(std::abs(row.lowest), std::abs(row.highest));
}
}  // namespace

int FieldManager::countNumbersInEasy() const { return LargestMagnitude(Level::Easy); }
int FieldManager::countNumbersInMedium() const { return LargestMagnitude(Level::Medium); }
int FieldManager::countNumbersInHard() const { return LargestMagnitude(Level::Hard); }

float FieldManager::HardOffsetX() const {
    const DifficultyRow& hard = DifficultyOf(Level::Hard);
    // A lowest number of -10 at half a cell per unit puts zero 5 cells in from the corner.
    return -static_cast<float>(hard.lowest) * hard.CellsPerUnit();
}

Vector3 FieldManager::PositionByLevel(Level level, float x, float y) const {
    // Every range is laid over the same ten cells, from its lowest number on.
    const DifficultyRow& paper = DifficultyOf(level);
    const float lo = static_cast<float>(paper.lowest), k = paper.CellsPerUnit();
    return CellPosition((x - lo) * k, (y - lo) * k);
}

// With the default step 0.375 and start offsets 5 and 3, cell (5, 3) lands on the scene's origin
// and cell (0, 0) on (-1.875, -1.125).
Vector3 FieldManager::CellPosition(float cellX, float cellY) const {
    return {cellStep * (cellX - startOffsetX) - cellStep * cellOffsetX,
            cellStep * (cellY - startOffsetY) - cellStep * cellOffsetY, 0};
}

Coord FieldManager::DiscreteCoordByPointer(Level level, Vector2 pointerCoord) const {
    Vector2 raw;
    Vector2 clamped = DiscreteCoordByPointerWithRaw(level, pointerCoord, raw);
    return Coord(raw, clamped);
}

Vector2 FieldManager::DiscreteCoordByPointerWithRaw(Level level, Vector2 pointerCoord, Vector2& rawCoords) const {
    Vector3 p = World::Current().MainCamera().ScreenToWorldPoint({pointerCoord.x, pointerCoord.y, 0});
    // The inverse of PositionByLevel: cells from the paper's lower-left, then units of the range.
    const DifficultyRow& paper = DifficultyOf(level);
    const float lo = static_cast<float>(paper.lowest), hi = static_cast<float>(paper.highest);
    const float k = paper.CellsPerUnit();
    const float ux = (startOffsetX + (cellOffsetX + p.x * (1 / cellStep))) / k + lo;
    const float uy = (startOffsetY + (cellOffsetY + p.y * (1 / cellStep))) / k + lo;
    // Nearest whole number, halves to the even neighbour (the default rounding mode).
    float rx = static_cast<float>(std::nearbyint(static_cast<double>(ux)));
    float ry = static_cast<float>(std::nearbyint(static_cast<double>(uy)));
    rawCoords = {rx, ry};
    return {std::clamp(rx, lo, hi), std::clamp(ry, lo, hi)};
}

Pow FieldManager::GetScaleCoefficient(ScaleDependense scDependense) const {
    Vector2 screen = Device::ScreenSize();
    // Only a portrait screen is scaled; a square or landscape one, or a screen of no height, falls
    // through to 1.
    if (screen.y > 0 && screen.x / screen.y < 1) {
        const Node* c = canvas.Get();
        float k = (c ? c->Height() : kReferenceCanvasHeight) / kReferenceCanvasHeight;
        switch (scDependense) {
            case ScaleDependense::Linear: return Pow(k, 1);
            // The ratio is split into two equal factors: a k of 1.44 gives 1.2 and 1.2, one for
            // the cell step and one for the axes.
            case ScaleDependense::Power: return Pow(std::sqrt(k), std::sqrt(k));
        }
    }
    return Pow(1, 1);
}

// Starts from the default step, not the current one, so repeated calls don't shrink the cells
// further.
void FieldManager::CellSizeUpdate() { cellStep = kDefaultCellStep / GetScaleCoefficient(ScaleDependense::Power).forwardPow; }

void FieldManager::AimPLace(float x, float y, Level level) {
    // All three handles are required, though only the aim node itself is moved.
    if (!aim || !aimLineHorizontal || !aimLineVertical) {
        Log::Error("AIM_PLACE_EXEPTION");
        return;
    }
    aim->SetPosition(PositionByLevel(level, x, y));
}
