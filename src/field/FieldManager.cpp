#include "field/FieldManager.h"

#include <algorithm>
#include <cmath>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/World.h"

void FieldManager::Start() {
    if (Node* h = aimLineHorizontal.Get()) h->SetActive(false);
    if (Node* v = aimLineVertical.Get()) v->SetActive(false);
}

float FieldManager::ex(float v) const { return cellStep * (2 * v - startOffsetX) - cellStep * cellOffsetX; }
float FieldManager::ey(float v) const { return cellStep * (2 * v - startOffsetY) - cellStep * cellOffsetY; }
float FieldManager::mx(float v) const { return cellStep * (v - startOffsetX) - cellStep * cellOffsetX; }
float FieldManager::my(float v) const { return cellStep * (v - startOffsetY) - cellStep * cellOffsetY; }
float FieldManager::hx(float v) const { return cellStep * (v + HardOffsetX - startOffsetX) - cellStep * cellOffsetX; }
float FieldManager::hy(float v) const { return cellStep * (v + HardOffsetY - startOffsetY) - cellStep * cellOffsetY; }

Vector3 FieldManager::PositionByLevel(Level level, float x, float y) const {
    switch (level) {
        case Level::Easy: return {ex(x), ey(y), 0};
        case Level::Medium: return {mx(x), my(y), 0};
        case Level::Hard: return {hx(x), hy(y), 0};
    }
    return {0, 0, 0};
}

Coord FieldManager::DiscreteCoordByPointer(Level level, Vector2 pointerCoord) const {
    Vector2 raw;
    Vector2 clamped = DiscreteCoordByPointerWithRaw(level, pointerCoord, raw);
    return Coord(raw, clamped);
}

Vector2 FieldManager::DiscreteCoordByPointerWithRaw(Level level, Vector2 pointerCoord, Vector2& rawCoords) const {
    Vector3 p = World::Current().MainCamera().ScreenToWorldPoint({pointerCoord.x, pointerCoord.y, 0});
    // The inverse of the Medium mapping; Easy halves it, Hard shifts it.
    float ux = startOffsetX + (cellOffsetX + p.x * (1 / cellStep));
    float uy = startOffsetY + (cellOffsetY + p.y * (1 / cellStep));
    float lo = 0, hiX = 0, hiY = 0;
    switch (level) {
        case Level::Easy:
            ux *= 0.5f;
            uy *= 0.5f;
            hiX = hiY = static_cast<float>(countNumbersInEasy);
            break;
        case Level::Medium:
            hiX = hiY = static_cast<float>(countNumbersInMedium);
            break;
        case Level::Hard:
            ux -= HardOffsetX;
            uy -= HardOffsetY;
            lo = -static_cast<float>(countNumbersInHard);
            hiX = hiY = static_cast<float>(countNumbersInHard);
            break;
    }
    // Nearest whole number, halves to the even neighbour (the default rounding mode).
    float rx = static_cast<float>(std::nearbyint(static_cast<double>(ux)));
    float ry = static_cast<float>(std::nearbyint(static_cast<double>(uy)));
    rawCoords = {rx, ry};
    return {std::clamp(rx, lo, hiX), std::clamp(ry, lo, hiY)};
}

Pow FieldManager::GetScaleCoefficient(ScaleDependense scDependense) const {
    Vector2 screen = Device::ScreenSize();
    if (screen.y > 0 && screen.x / screen.y < 1) {
        const Node* c = canvas.Get();
        float k = (c ? c->Height() : kReferenceCanvasHeight) / kReferenceCanvasHeight;
        switch (scDependense) {
            case ScaleDependense::Linear: return Pow(k, 1);
            case ScaleDependense::Power: return Pow(std::sqrt(k), std::sqrt(k));
        }
    }
    return Pow(1, 1);
}

void FieldManager::CellSizeUpdate() { cellStep = kDefaultCellStep / GetScaleCoefficient(ScaleDependense::Power).forwardPow; }

void FieldManager::AimPLace(float x, float y, Level level) {
    if (!aim || !aimLineHorizontal || !aimLineVertical) {
        Log::Error("AIM_PLACE_EXEPTION");
        return;
    }
    aim->SetPosition(PositionByLevel(level, x, y));
}
