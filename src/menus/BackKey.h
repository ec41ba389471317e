#pragma once
// The phone's back button (Escape on a desktop) on one screen. The layout lists what Back
// means there, innermost first (close the open panel, then the dialog, then leave the screen);
// the first handler that takes the key ends the search.
#include <functional>
#include <vector>

#include "platform/Component.h"

class BackKey : public ComponentT<BackKey> {
public:
    // Each returns whether it handled the key.
    std::vector<std::function<bool()>> handlers;

    void Update() override;
    // What one press of Back does; returns whether anything took it.
    bool Press();
};
