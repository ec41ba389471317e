#pragma once
// One state of the older drawing cycle; handing it on moves the context to StateDrawingLine.
#include "drawing/State.h"

class StateDrawingBetweenPointsDetect : public State {
public:
    void Handle(Context& context) override;
};
