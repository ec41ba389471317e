#pragma once
// The older, class-per-state form of the drawing cycle. It takes no part in drawing: the engine
// keeps one Context in the first state and never advances it. Kept because the engine creates it.
class Context;

class State {
public:
    virtual ~State() = default;
    virtual void Handle(Context& context) = 0;
};
