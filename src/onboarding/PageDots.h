#pragma once
// The row of dots under the onboarding pages: the dot of the page shown is filled, the others
// pale, so a child sees there is more to swipe to. The swipe hint beside them goes on the last
// page, where the start button is what to do.
#include <vector>

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Math.h"

class Image;
class ScreenRewind;

class PageDots : public ComponentT<PageDots> {
public:
    Handle<ScreenRewind> screenRewind;
    std::vector<Handle<Image>> dots;
    NodeHandle swipeHint;
    Color current{0x4C, 0x9A, 0xFF, 255};
    Color other{0xC9, 0xD8, 0xEA, 255};

    void Update() override;
};
