#pragma once
// One state of the older drawing cycle; handing it on moves the context to StateReset.
#include "drawing/State.h"

class StateDrawingLine : public State {
public:
    void Handle(Context& context) override;
};
