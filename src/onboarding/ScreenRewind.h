#pragma once
// Moves the onboarding's strip of pages one page to the left or right and counts the page
// shown. Every turn ends by raising OnScreenRewindComplete (at once when the strip is already
// at that end), which lets the swipe detector accept the next swipe.
#include "platform/Component.h"

class Node;

class ScreenRewind : public ComponentT<ScreenRewind> {
public:
    Node* screens = nullptr;       // the strip; its children are the pages, side by side
    Node* markerLeft = nullptr;    // two markers one page width apart
    Node* markerRight = nullptr;
    float swipeTiming = 0.25f;     // seconds per turn
    float step = 0;                // one page width in world units, measured at start

    int screenCount() const { return screenCount_; }
    int maxScreenCount() const { return maxScreenCount_; }

    void Start() override;
    // Next page: the strip moves left.
    void ScreenLeftRewind();
    // Previous page: the strip moves right.
    void ScreenRightRewind();

private:
    void Turn(int direction);
    int screenCount_ = 0;
    int maxScreenCount_ = 0;
};
