#pragma once
// Holds the drawing state machine's current state.
#include "drawing/DrawingSystemState.h"

class DrawingContext {
public:
    explicit DrawingContext(DrawingSystemState state) : state_(state) {}
    DrawingSystemState State() const { return state_; }
    void SetState(DrawingSystemState state) { state_ = state; }

private:
    DrawingSystemState state_;
};
