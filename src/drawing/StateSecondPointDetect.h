#pragma once
// One state of the older drawing cycle; handing it on moves the context to StateDrawingBetweenPointsDetect.
#include "drawing/State.h"

class StateSecondPointDetect : public State {
public:
    void Handle(Context& context) override;
};
