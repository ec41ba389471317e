#pragma once
// Drains MainThread once per frame. Lives on a node under the world's persistent root (the
// service wiring puts it there), so it keeps running across scene loads.
#include "platform/Component.h"

class MainThreadPump : public ComponentT<MainThreadPump> {
public:
    void Update() override;
};
