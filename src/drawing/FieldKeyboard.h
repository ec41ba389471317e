#pragma once
// The game field played by keys or a gamepad: the arrows move the aim cross from node to node
// (clamped to the field), Enter/Space tap at the aim (on an end of the accepted line they draw
// it, as a tap does with the tapping switch), digits 1 to 7 pick the colours in the panel's
// order, C presses "Pick this colour" and the shoulder buttons step through the colours. It
// gets the keys from the focus ring, which hands them over while no dialog covers the field.
#include "platform/Component.h"
#include "platform/FocusRing.h"
#include "platform/LifeToken.h"
#include "platform/Math.h"

class Drawing;
class StateManager;

class FieldKeyboard : public ComponentT<FieldKeyboard>, public KeyboardField {
public:
    FieldKeyboard();
    // Set in the layout.
    Handle<Drawing> drawing;

    void Start() override;
    bool TakesKeys() const override;
    bool OnFieldKey(int key) override;

    Vector2 Aim() const { return aim_; }

private:
    void ShowAim();
    bool ClickNamed(const std::string& name);

    StateManager* stateManager;
    Vector2 aim_{0, 0};
};
