/*
 * Folds a frame's raw events into one snapshot of a single pointer, the pressed keys and the typed
 * text, which the getters read. BeginFrame clears the per-frame parts and Feed then adds events
 * one by one, so BeginFrame has to run before the frame's first Feed or it wipes what was fed.
 * Whether the pointer is held, and where, carries over between frames.
 */
#include "platform/Input.h"

#include <set>

namespace {
struct State {
    bool down = false;
    Touch touch;
    bool beganThisFrame = false;
    bool endedThisFrame = false;
    bool movedThisFrame = false;
    std::set<int> keysDown;
    std::string typed;
} g;
bool textInput = false;  // outlives Reset: it belongs to whoever edits, not to the frame
}  // namespace

// The frame of the release still counts one touch, although down is already false, so polling code
// can read the Ended phase.
int Input::touchCount() { return (g.down || g.endedThisFrame) ? 1 : 0; }

Touch Input::GetTouch(int) {
    Touch t = g.touch;
    if (g.beganThisFrame) t.phase = TouchPhase::Began;
    else if (g.endedThisFrame) t.phase = TouchPhase::Ended;
    else if (g.movedThisFrame) t.phase = TouchPhase::Moved;
    else t.phase = TouchPhase::Stationary;
    return t;
}

bool Input::GetKeyDown(int key) { return g.keysDown.count(key) > 0; }
const std::string& Input::TextTyped() { return g.typed; }
void Input::SetTextInput(bool on) { textInput = on; }
bool Input::TextInputOn() { return textInput; }

void Input::BeginFrame() {
    g.beganThisFrame = g.endedThisFrame = g.movedThisFrame = false;
    g.touch.deltaPosition = {};
    g.keysDown.clear();
    g.typed.clear();
}

void Input::Feed(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::Down:
            if (e.pointerId != 0) break;
            g.down = true;
            g.beganThisFrame = true;
            g.touch.position = e.position;
            break;
        case InputEvent::Type::Move:
            if (e.pointerId != 0 || !g.down) break;
            // Moves within one frame add up: from x 10 to 15 and then 12 the delta is 5 - 3 = 2,
            // while position keeps the last point.
            g.touch.deltaPosition = g.touch.deltaPosition + (e.position - g.touch.position);
            g.touch.position = e.position;
            g.movedThisFrame = true;
            break;
        case InputEvent::Type::Up:
            if (e.pointerId != 0) break;
            g.touch.position = e.position;
            g.down = false;
            g.endedThisFrame = true;
            break;
        case InputEvent::Type::Key: g.keysDown.insert(e.key); break;
        case InputEvent::Type::Text: g.typed += e.text; break;
        default: break;
    }
}

void Input::Reset() {
    g = State{};
    textInput = false;
}
