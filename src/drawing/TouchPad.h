#pragma once
// The field's touch surface: a UI element over the game field whose only job is to put the
// pointer on the event bus. Down and up go out as they come; a drag (every move after a press
// that began here, also outside the surface) is remembered in `position` first.
#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Math.h"

class TouchPad : public ComponentT<TouchPad>, public IPointerHandler {
public:
    Vector2 position{0, 0};

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    Vector2 GetPosition() const { return position; }
};
