#pragma once
// Orthographic camera: scene units to screen pixels (origin bottom-left, y up) and back.
#include "platform/Math.h"

class Camera {
public:
    Vector3 position{0, 0, -10};
    float orthographicSize = 5;  // half the visible height in scene units
    Color background{255, 255, 255, 255};

    void SetScreenSize(Vector2 pixels) { screen_ = pixels; }
    Vector2 ScreenSize() const { return screen_; }
    float PixelsPerUnit() const { return screen_.y / (2 * orthographicSize); }
    Vector3 WorldToScreenPoint(Vector3 world) const {
        float ppu = PixelsPerUnit();
        return {(world.x - position.x) * ppu + screen_.x / 2, (world.y - position.y) * ppu + screen_.y / 2, world.z};
    }
    Vector3 ScreenToWorldPoint(Vector3 screen) const {
        float ppu = PixelsPerUnit();
        return {(screen.x - screen_.x / 2) / ppu + position.x, (screen.y - screen_.y / 2) / ppu + position.y, 0};
    }

private:
    Vector2 screen_{540, 960};
};
