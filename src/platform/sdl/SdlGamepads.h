#pragma once
// Game controllers as keys: the D-pad and the left stick give the arrow keys (so they move the
// focus ring and the field's aim), A gives Enter, B the back button, and the shoulder buttons
// step through the colours. Opens every controller SDL reports and closes it when it goes.
// The event translator hands it the controller events.
#include <SDL.h>

#include <map>
#include <vector>

#include "platform/Input.h"

class SdlGamepads {
public:
    ~SdlGamepads() { CloseAll(); }
    // Before SDL's controller subsystem goes.
    void CloseAll();
    // Whether `e` was a controller event (then its keys, if any, are appended to `out`).
    bool Translate(const SDL_Event& e, std::vector<InputEvent>& out);

    // A stick this far from the centre (of 32767) is a press; back under half of it, a release.
    static constexpr int kStickPress = 20000;

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        int stickX = 0, stickY = 0;  // -1, 0, 1: the direction the stick is pressed
    };
    std::map<SDL_JoystickID, Pad> pads_;
};
