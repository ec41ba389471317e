#pragma once
// Keeps the bottom edge of its node `bottomInset` units above the bottom of the parent's
// rectangle while the top edge stays put, so a list below a fixed header reaches the bottom
// of every screen shape. The node's pivot must be on its top edge.
#include "platform/Component.h"

class StretchToParentBottom : public ComponentT<StretchToParentBottom> {
public:
    float bottomInset = 0;

    void Awake() override { Fit(); }
    void Update() override { Fit(); }
    void Fit();
};
