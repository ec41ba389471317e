#pragma once
// Pointer input: events from the backend, routed to handlers on nodes, plus the polled state
// (touch count, first touch) that swipe code reads. The mouse is touch 0.
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

struct PointerEventData {
    Vector2 position;       // pixels, origin bottom-left
    Vector2 pressPosition;  // where the press began
    Vector2 delta;
    int pointerId = 0;
};

// Mixin for components that take pointer input. Down goes to the topmost handler under the
// pointer; drag and up go to the node where the press began.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnScroll(const PointerEventData&, float /*amount*/) {}
    // Whether this handler takes the press at all (buttons that are not interactable say no).
    virtual bool WantsPointer() const { return true; }
    virtual bool WantsScroll() const { return false; }
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// A raw event from the backend or a script.
struct InputEvent {
    enum class Type { Down, Move, Up, Wheel, Key, Text, Quit, Resize, Pause, Resume } type;
    Vector2 position;  // pixels, origin bottom-left
    int pointerId = 0;
    float wheel = 0;
    int key = 0;       // for Key: an ASCII code or one of the Key constants
    Vector2 size{};    // for Resize
    std::string text{};  // for Text: what the keyboard typed, UTF-8 (one character or an input method's word)
};

namespace Key {
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Left = 0x1000 + 100;
constexpr int Right = 0x1000 + 101;
constexpr int Up = 0x1000 + 102;
constexpr int Down = 0x1000 + 103;
constexpr int F12 = 0x1000 + 12;
constexpr int ShiftTab = 0x1000 + 104;                                 // Tab with Shift held
constexpr int PreviousColour = 0x1000 + 105, NextColour = 0x1000 + 106;  // a gamepad's shoulder buttons
constexpr int Backspace = 8, Delete = 127;
constexpr int Home = 0x1000 + 107, End = 0x1000 + 108;
constexpr int Back = 0x2000;  // the phone's back button, Escape on desktop
}

// Polled input state, refreshed each frame by the router.
class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetKeyDown(int key);   // this frame
    // The text typed this frame (UTF-8), for the text field being edited.
    static const std::string& TextTyped();
    // A text field asks for typed text while it is being edited; the backend opens the
    // keyboard (the on-screen one on phones) while this is on. Keys that edit text then go
    // to the field, not to the focus ring.
    static void SetTextInput(bool on);
    static bool TextInputOn();

    // Frame loop use.
    static void BeginFrame();
    static void Feed(const InputEvent& e);
    static void Reset();
};
