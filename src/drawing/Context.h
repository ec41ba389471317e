#pragma once
// Holder of the older cycle's current State; Request() lets the state replace itself.
#include <memory>

#include "drawing/State.h"

class Context {
public:
    explicit Context(std::unique_ptr<State> state) : state_(std::move(state)) {}
    void Request() {
        // Handle replaces the state it runs in; keep that one alive until Handle returns.
        std::unique_ptr<State> running = std::move(state_);
        if (!running) return;
        running->Handle(*this);
        if (!state_) state_ = std::move(running);
    }
    void SetState(std::unique_ptr<State> state) { state_ = std::move(state); }
    const State* Current() const { return state_.get(); }

private:
    std::unique_ptr<State> state_;
};
