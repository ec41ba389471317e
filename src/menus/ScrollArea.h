#pragma once
// A vertical scroll view. The node it sits on is the visible window (it should clip its
// children); `content` is its one moving child, anchored to the window's top with its pivot at
// its top. A drag on the window, or on a control inside it that relays its presses
// (ScrollDragRelay), moves the content with the finger; a flick keeps it gliding for a moment;
// the mouse wheel steps it. Used by the level selection and the collection.
#include <functional>

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Input.h"


class ScrollArea : public ComponentT<ScrollArea>, public IPointerHandler {
public:
    NodeHandle content;
    float wheelStep = 120;     // content units per wheel notch
    float dragThreshold = 12;  // pixels a press must travel before it scrolls
    float deceleration = 5;    // per second; a flick's speed shrinks by e^(-deceleration * t)
    // Called whenever the content has moved (the collection redraws its pictures then).
    std::function<void()> onValueChanged;

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e, float amount) override;
    bool WantsScroll() const override { return true; }
    void Update() override;

    // How far the content has moved up from its top position, in content units.
    float Offset() const;
    float MaxOffset() const;
    // Clamped to 0..MaxOffset().
    void SetOffset(float offset);
    // The current press has travelled far enough to count as a scroll, not a tap.
    bool Dragging() const { return dragging_; }

private:
    float PixelsToUnits(float px) const;
    bool pressed_ = false;
    bool dragging_ = false;
    float frameMove_ = 0;  // units moved by drags since the last update
    float velocity_ = 0;   // units per second, for the glide after a flick
};
