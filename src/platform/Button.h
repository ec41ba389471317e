#pragma once
// A clickable UI element: a press and release inside it calls onClick. Gives a small press
// animation so a child sees the tap.
#include <functional>

#include "platform/Component.h"
#include "platform/Input.h"

class Button : public ComponentT<Button>, public IPointerHandler {
public:
    std::function<void()> onClick;
    bool interactable = true;
    bool pressAnimation = true;

    void OnPointerDown(const PointerEventData&) override;
    void OnDrag(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    bool WantsPointer() const override { return interactable; }
    // Invokes the click as a tap would (scripts, keyboard).
    void Click();
    bool Pressed() const { return pressed_; }

private:
    bool pressed_ = false;
    bool inside_ = false;
};
