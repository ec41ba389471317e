#pragma once
// A clickable UI element: a press and release inside it calls onClick. Gives a small press
// animation so a child sees the tap. A handler that reaches into a node or a component is set
// with Bind, so a click after its owner died does nothing instead of touching freed memory.
#include <functional>

#include "platform/Component.h"
#include "platform/Input.h"

class Button : public ComponentT<Button>, public IPointerHandler {
public:
    // A handler that needs no node or component (a link, a static service).
    std::function<void()> onClick;
    bool interactable = true;
    bool pressAnimation = true;

    void OnPointerDown(const PointerEventData&) override;
    void OnDrag(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    bool WantsPointer() const override { return interactable; }
    // Sets the handler, to run only while `owner` lives; `fn` is a member function of the owner,
    // a callable taking the owner, or one taking nothing. Called by the layouts.
    template <class Owner, class Fn>
    void Bind(Owner* owner, Fn fn) { onClick = Bound(owner, std::move(fn)); }
    // Invokes the click as a tap would (scripts, keyboard).
    void Click();
    bool Pressed() const { return pressed_; }

private:
    bool pressed_ = false;
    bool inside_ = false;
};
