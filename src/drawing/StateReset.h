#pragma once
// One state of the older drawing cycle; handing it on moves the context to StateFirstPointDetect.
#include "drawing/State.h"

class StateReset : public State {
public:
    void Handle(Context& context) override;
};
