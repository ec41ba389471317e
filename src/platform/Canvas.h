#pragma once
// A screen canvas: UI laid out in canvas units on a reference of 768 x 1366 (portrait), scaled to
// match the screen width. The canvas node sits at the screen centre with the scale factor as its
// scale, so world positions of its descendants are pixels.
#include "platform/Component.h"
#include "platform/Math.h"

class Canvas : public ComponentT<Canvas> {
public:
    static constexpr Vector2 kReference{768, 1366};
    int sortingOrder = 0;
    bool inputEnabled = true;  // a switched-off canvas receives no pointer input

    float ScaleFactor() const { return scaleFactor_; }
    // Called by the World when the screen size changes (and once when the canvas is added).
    void Fit(Vector2 screenPixels);

private:
    float scaleFactor_ = 1;
};
