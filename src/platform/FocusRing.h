#pragma once
// Playing without a pointer. Tab / Shift+Tab and the arrow keys move a visible ring between
// the buttons of the topmost screen or dialog (a button counts when a tap at its centre would
// reach it, so whatever a dialog covers is out of reach); Enter and Space press the one in the
// ring. A screen part that owns the arrows (the game field's aim) registers as the field: while
// it takes keys, arrows, digits and letters go to it, and Enter/Space too when no button is in
// the ring. Lives on the persistent root, drawn on its own canvas above every screen; the
// service wiring makes it.
#include <vector>

#include "platform/Component.h"
#include "platform/LifeToken.h"
#include "platform/Math.h"
#include "platform/Node.h"

class KeyboardField {
public:
    virtual ~KeyboardField() = default;
    // Whether the field has the keys now (no dialog or panel over it).
    virtual bool TakesKeys() const = 0;
    // One key press; returns whether the field used it.
    virtual bool OnFieldKey(int key) = 0;
};

class FocusRing : public ComponentT<FocusRing> {
public:
    // Set when built: the ring's node on the focus canvas (inactive while nothing is in focus).
    NodeHandle ring;

    static FocusRing* Instance() { return instance.Get(); }
    // The field registers when it starts; `owner` is the component whose death unregisters it.
    static void SetField(KeyboardField* field, Component* owner);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    Node* Focused() const { return focused_.Get(); }
    // The buttons in reach now, in reading order (top row first, left to right).
    std::vector<Node*> Candidates() const;
    void Focus(Node* node);
    void MoveFocus(int key);  // Tab, ShiftTab or an arrow
    static constexpr float kRingThickness = 7;  // canvas units

private:
    void PlaceRing();
    KeyboardField* Field() const;

    static inline Handle<FocusRing> instance;
    static inline KeyboardField* field_ = nullptr;
    static inline Handle<Component> fieldOwner_;
    NodeHandle focused_;
};

// Builds the ring on its own canvas under `persistentRoot` (once).
void BuildFocusRing(Node* persistentRoot);
