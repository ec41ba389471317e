/*
 * Turns SDL events into InputEvents appended to the caller's list; one event may yield none, one
 * or several. Translate offers each event to gamepads_ first and handles it only when that
 * declines. Mouse and finger positions depend on the sizes and view last given to SetGeometry, so
 * it must be called again whenever these change. fingers_ and paused_ carry state from one event
 * to the next.
 */
#include "platform/sdl/SdlEventTranslator.h"

#include <algorithm>
#include <string>

#include "platform/KeyNames.h"

void SdlEventTranslator::SetGeometry(int windowW, int windowH, int drawableW, int drawableH, ViewportRect view) {
    // The window sizes are divisors in FromWindowPoint, so zero must not get through.
    windowW_ = std::max(windowW, 1);
    windowH_ = std::max(windowH, 1);
    drawableW_ = std::max(drawableW, 1);
    drawableH_ = std::max(drawableH, 1);
    view_ = view;
}

Vector2 SdlEventTranslator::FromWindowPoint(float x, float y) const {
    // High-DPI windows report the mouse in points, not drawable pixels.
    float px = x * static_cast<float>(drawableW_) / static_cast<float>(windowW_);
    float py = y * static_cast<float>(drawableH_) / static_cast<float>(windowH_);
    // Moves the origin to the view's bottom-left with y growing upwards. With a window of 800 x
    // 600, a drawable of 1600 x 1200 and a view at x 462 that is 1200 high, (400, 150) becomes
    // pixel (800, 300) and then (338, 900). Nothing is clamped: a point left of the view gets a
    // negative x.
    return {px - static_cast<float>(view_.x), static_cast<float>(view_.h) - (py - static_cast<float>(view_.y))};
}

// SDL gives touches as fractions of the window, so the window's size in points plays no part:
// (0.5, 0.25) with the sizes above also ends at (338, 900).
Vector2 SdlEventTranslator::FromNormalized(float x, float y) const {
    float px = x * static_cast<float>(drawableW_), py = y * static_cast<float>(drawableH_);
    return {px - static_cast<float>(view_.x), static_cast<float>(view_.h) - (py - static_cast<float>(view_.y))};
}

// Returns the finger's index, or -1 for an unknown finger when `allocate` is false. Freed indices
// are reused: with 0 and 1 down, lifting 0 gives the next finger 0 again while the other keeps 1.
int SdlEventTranslator::FingerIndex(SDL_FingerID id, bool allocate) {
    if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    int index = 0;  // the lowest free index, so a lone finger is always 0
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == index; })) ++index;
    fingers_[id] = index;
    return index;
}

void SdlEventTranslator::PushPause(bool pause, std::vector<InputEvent>& out) {
    // Minimizing and going to the background may both report the same pause; only a change of
    // state gets through, so Pause and Resume alternate.
    if (pause == paused_) return;
    paused_ = pause;
    InputEvent ev{};
    ev.type = pause ? InputEvent::Type::Pause : InputEvent::Type::Resume;
    out.push_back(ev);
}

void SdlEventTranslator::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    if (gamepads_.Translate(e, out)) return;
    InputEvent ev{};
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as synthetic mouse events; the finger events carry them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            ev.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::Down : InputEvent::Type::Up;
            ev.position = FromWindowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            out.push_back(ev);
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            ev.type = InputEvent::Type::Move;
            ev.position = FromWindowPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            out.push_back(ev);
            return;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            int mx = 0, my = 0;
            // The position comes from SDL's current mouse state, in window points like the other
            // mouse events.
            SDL_GetMouseState(&mx, &my);
            ev.type = InputEvent::Type::Wheel;
            ev.position = FromWindowPoint(static_cast<float>(mx), static_cast<float>(my));
            float amount = e.wheel.preciseY;
            // SDL reports flipped scrolling with the sign reversed; negating it gives both modes
            // the same meaning.
            ev.wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -amount : amount;
            out.push_back(ev);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a finger going down gets an index, so a motion or lift without a known start is
            // dropped.
            int index = FingerIndex(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (index < 0) return;
            ev.type = e.type == SDL_FINGERDOWN ? InputEvent::Type::Down
                      : e.type == SDL_FINGERUP ? InputEvent::Type::Up
                                               : InputEvent::Type::Move;
            ev.pointerId = index;
            ev.position = FromNormalized(e.tfinger.x, e.tfinger.y);
            // Erased only after its index went into `ev`, so the Up still carries it and the next
            // finger can take it.
            if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
            out.push_back(ev);
            return;
        }
        case SDL_KEYDOWN: {
            const SDL_Keycode k = e.key.keysym.sym;
            const bool arrow = k == SDLK_LEFT || k == SDLK_RIGHT || k == SDLK_UP || k == SDLK_DOWN;
            const bool erase = k == SDLK_BACKSPACE || k == SDLK_DELETE;
            // Held arrows repeat (the aim crosses the field), and so do the keys that erase
            // typed text; other keys act once per press.
            if (e.key.repeat && !arrow && !erase) return;
            std::string name = SDL_GetKeyName(k);
            // SDL's key name does not tell of Shift, so the backwards Tab gets a name of its own
            // before the lookup.
            if (k == SDLK_TAB && (e.key.keysym.mod & KMOD_SHIFT)) name = "Shift+Tab";
            auto codes = KeyCodesForName(name);
            if (!codes) return;
            ev.type = InputEvent::Type::Key;
            // A name can stand for several codes; each goes out as its own Key event, in the order
            // of the list.
            for (int code : *codes) {
                ev.key = code;
                out.push_back(ev);
            }
            return;
        }
        case SDL_TEXTINPUT:
            // Only while a text field asked for typing (the window loop starts and stops it).
            ev.type = InputEvent::Type::Text;
            ev.text = e.text.text;
            if (!ev.text.empty()) out.push_back(ev);
            return;
        case SDL_QUIT:
            ev.type = InputEvent::Type::Quit;
            out.push_back(ev);
            return;
        case SDL_APP_WILLENTERBACKGROUND: PushPause(true, out); return;
        case SDL_APP_DIDENTERFOREGROUND: PushPause(false, out); return;
        case SDL_WINDOWEVENT:
            // Shares paused_ with the two app events above: background then minimized gives one
            // Pause, and whichever return event comes first gives the one Resume.
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) PushPause(true, out);
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED) PushPause(false, out);
            return;
        default: return;
    }
}
