#pragma once
// The desktop window and its frame loop: a resizable portrait window (letterboxed when it is
// wider than tall), real-time frames at the target rate with the process asleep in between,
// and no redraw of a frame in which nothing changed. The application runs the game with Run(),
// or plays a script on screen with Step(). No SDL types here, so src/app needs no SDL.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/RenderBackend.h"

class World;

class WindowLoop {
public:
    WindowLoop();
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    enum class RendererChoice { Automatic, Software, Accelerated };
    // Opens the window; false (with the reason) when there is no display. Automatic takes the
    // GPU's renderer unless its OpenGL is a software rasterizer, where SDL's own software
    // renderer is faster and far lighter.
    bool Open(Vector2 size, const std::string& title, std::string* error,
              RendererChoice choice = RendererChoice::Automatic);
    // Whether an OpenGL renderer string names a rasterizer running on the CPU.
    static bool IsSoftwareGl(const std::string& glRenderer);
    static const char* NoDisplayMessage() { return "Cannot open a window (no display?): try --headless"; }

    // Renames the window (the game's name follows the chosen language).
    void SetTitle(const std::string& title);

    RenderBackend& Backend();
    Vector2 ViewSize() const;  // the portrait view in pixels
    // Called once per frame after the world's frame (haptic pulses are played from here).
    std::function<void()> onFrame;
    // Seconds of real time until onFrame has work due (scheduled haptic pulses); the loop does
    // not sleep past it. Empty: nothing outside the world is scheduled.
    std::function<double()> secondsUntilDue;
    // Called as a press (pointer down, key) arrives, before the frame that handles it.
    std::function<void()> onPress;
    // Any thread: wakes a loop asleep in Run().
    static void WakeUp();

    // Runs until the world quits. Returns the exit code.
    int Run(World& world);
    // One fixed 1/60 s frame with the given input (scripts), paced to real time so it can be
    // watched. The window's own pointer input is ignored meanwhile; closing it quits.
    void Step(World& world, const std::vector<InputEvent>& input);
    // Draws the current state and writes it as PNG.
    bool Screenshot(World& world, const std::string& path);
    // Resizes the window as a person dragging its border would (the `size` script command);
    // the game hears of it in the next frame.
    void Resize(Vector2 size);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
