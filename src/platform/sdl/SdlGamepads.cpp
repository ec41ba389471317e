/*
 * Turns SDL controller events into key presses, with no key for a release. An added device is
 * opened and filed in pads_ under its joystick instance id, and later stick and removal events
 * find it by that id. Each entry remembers the stick's last direction on both axes, so a stick
 * held over adds one key, not one per motion event.
 */
#include "platform/sdl/SdlGamepads.h"

#include <cstdlib>

#include "platform/Log.h"

namespace {
void PushKey(int key, std::vector<InputEvent>& out) {
    InputEvent ev{};
    ev.type = InputEvent::Type::Key;
    ev.key = key;
    out.push_back(ev);
}

int KeyOfButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
        case SDL_CONTROLLER_BUTTON_A: return Key::Return;
        case SDL_CONTROLLER_BUTTON_B: return Key::Back;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Key::PreviousColour;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::NextColour;
        default: return 0;
    }
}

// -1, 0 or 1 for a stick axis, with a dead band between press and release.
int StickDirection(int value, int was) {
    // With a press at 20000, readings of 21000, 12000 and 9000 give 1, 1 and 0, while 12000
    // reached from rest stays 0, so jitter near the threshold can't repeat a key.
    if (std::abs(value) >= SdlGamepads::kStickPress) return value < 0 ? -1 : 1;
    if (std::abs(value) < SdlGamepads::kStickPress / 2) return 0;
    return was;
}
}  // namespace

void SdlGamepads::CloseAll() {
    for (auto& [id, pad] : pads_)
        if (pad.controller) SDL_GameControllerClose(pad.controller);
    pads_.clear();
}

bool SdlGamepads::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // Here `which` is a device index; in the removal and axis events it is the instance
            // id, hence the lookup of the id below.
            SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
            if (!c) return true;
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            if (pads_.count(id)) {
                // SDL counts opens per controller, so this close undoes only the second open and
                // the stored handle stays valid.
                SDL_GameControllerClose(c);  // reported twice; one handle is enough
                return true;
            }
            pads_[id].controller = c;
            const char* name = SDL_GameControllerName(c);
            Log::Info(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = pads_.find(e.cdevice.which);
            if (it != pads_.end()) {
                if (it->second.controller) SDL_GameControllerClose(it->second.controller);
                pads_.erase(it);
            }
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
            if (int key = KeyOfButton(e.cbutton.button)) PushKey(key, out);
            return true;
        case SDL_CONTROLLERBUTTONUP: return true;
        case SDL_CONTROLLERAXISMOTION: {
            auto it = pads_.find(e.caxis.which);
            if (it == pads_.end()) return true;
            Pad& pad = it->second;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                const int d = StickDirection(e.caxis.value, pad.stickX);
                // Swinging straight from -1 to 1 still gives the new direction's key; returning to
                // 0 gives none but lets the same direction fire again.
                if (d != pad.stickX && d != 0) PushKey(d < 0 ? Key::Left : Key::Right, out);
                pad.stickX = d;
            } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                const int d = StickDirection(e.caxis.value, pad.stickY);
                if (d != pad.stickY && d != 0) PushKey(d < 0 ? Key::Up : Key::Down, out);  // SDL's y grows down
                pad.stickY = d;
            }
            return true;
        }
        default: return false;
    }
}
