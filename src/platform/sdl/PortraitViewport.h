#pragma once
// Where the game's portrait view sits in a window of any shape: the whole window when it is
// portrait, else a centred 9:16 column with bars left and right. The window loop lays out its
// frame and maps the pointer with it.
#include <algorithm>
#include <cmath>

struct ViewportRect {
    int x = 0, y = 0, w = 0, h = 0;  // pixels from the window's top-left
    bool operator==(const ViewportRect&) const = default;
};

inline ViewportRect PortraitViewport(int windowW, int windowH) {
    windowW = std::max(windowW, 1);
    windowH = std::max(windowH, 1);
    if (windowH > windowW) return {0, 0, windowW, windowH};
    int w = std::clamp(static_cast<int>(std::lround(windowH * 9.0 / 16.0)), 1, windowW);
    return {(windowW - w) / 2, 0, w, windowH};
}
