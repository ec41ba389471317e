#pragma once
// Turns SDL's events into the engine's InputEvents for the window loop: the mouse is pointer 0,
// real fingers get small pointer ids (the first finger 0), positions become pixels of the
// portrait view with the origin at its bottom-left; game controllers become keys.
#include <SDL.h>

#include <map>
#include <vector>

#include "platform/Input.h"
#include "platform/sdl/PortraitViewport.h"
#include "platform/sdl/SdlGamepads.h"

class SdlEventTranslator {
public:
    // The window in points, its drawable in pixels, and the view inside the drawable.
    void SetGeometry(int windowW, int windowH, int drawableW, int drawableH, ViewportRect view);
    // Appends what `e` means to the game (often nothing).
    void Translate(const SDL_Event& e, std::vector<InputEvent>& out);
    void CloseGamepads() { gamepads_.CloseAll(); }

private:
    Vector2 FromWindowPoint(float x, float y) const;   // mouse coordinates
    Vector2 FromNormalized(float x, float y) const;    // touch coordinates (0..1 of the window)
    int FingerIndex(SDL_FingerID id, bool allocate);
    void PushPause(bool pause, std::vector<InputEvent>& out);

    int windowW_ = 1, windowH_ = 1, drawableW_ = 1, drawableH_ = 1;
    ViewportRect view_{0, 0, 1, 1};
    std::map<SDL_FingerID, int> fingers_;
    bool paused_ = false;
    SdlGamepads gamepads_;
};
