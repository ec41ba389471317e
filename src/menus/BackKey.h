#pragma once
// The phone's back button (Escape on a desktop), the same rule on every screen: close the
// topmost open thing (anything carrying IBackClosable: popup, dialog, panel group, panel, point
// list, an ad or promotion card); with nothing open, do what the screen's back button does.
// Each scene's layout puts one on the scene and names the screen's back.
#include <functional>

#include "platform/Component.h"

class BackKey : public ComponentT<BackKey> {
public:
    // The screen's own back, for when nothing is open.
    std::function<void()> screenBack;

    void Update() override;
    // What one press of Back does; returns whether anything took it.
    bool Press();
};
