#pragma once
// One state of the older drawing cycle; handing it on moves the context to StateSecondPointDetect.
#include "drawing/State.h"

class StateFirstPointDetect : public State {
public:
    void Handle(Context& context) override;
};
