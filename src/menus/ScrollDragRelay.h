#pragma once
// Sits on a control inside a ScrollArea (a level block): passes the control's press on to the
// area, so the list scrolls under a finger that happened to land on a block, and takes the
// block's click away once the press has become a scroll.
#include "platform/Component.h"
#include "platform/Input.h"

class ScrollArea;
class Button;

class ScrollDragRelay : public ComponentT<ScrollDragRelay>, public IPointerHandler {
public:
    ScrollDragRelay() = default;
    ScrollDragRelay(const ScrollDragRelay& other) : ComponentT(other) {}  // a copy finds its own area

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    // Runs after the node's Button has seen the release (it is added after the Button).
    void OnPointerUp(const PointerEventData& e) override;

private:
    ScrollArea* FindArea() const;
    Handle<ScrollArea> area_;
    bool cancelled_ = false;
};
