#pragma once
// Moves the onboarding's strip of pages one page to the left or right and counts the page
// shown. Every turn ends by raising OnScreenRewindComplete (at once when the strip is already
// at that end), which lets the swipe detector accept the next swipe.
#include "platform/Component.h"
#include "platform/Node.h"

class ScreenRewind : public ComponentT<ScreenRewind> {
public:
    NodeHandle screens;            // the strip; its children are the pages, side by side
    NodeHandle markerLeft;         // two markers one page width apart
    NodeHandle markerRight;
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
