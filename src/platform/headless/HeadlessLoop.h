#pragma once
// Runs the game without a window: the SDL renderer on a memory surface, frames of exactly
// 1/60 s of game time as fast as the machine allows, PNG screenshots of the current frame.
// The application uses it for --headless (plain smoke runs and scripts); tests use it to drive
// scenes deterministically.
#include <memory>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/RenderBackend.h"

class World;
class SoftwareRenderBackend;

class HeadlessLoop {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    // Returns nullptr (and the reason) when the surface cannot be made.
    static std::unique_ptr<HeadlessLoop> Create(World& world, Vector2 size, std::string* error = nullptr);
    ~HeadlessLoop();

    RenderBackend& Backend();
    SoftwareRenderBackend& Surface() { return *surface_; }
    // One frame with the given input; drawn when something changed or animates.
    void Step(const std::vector<InputEvent>& input = {});
    void RunFrames(int frames);
    // Draws the current state and writes it as PNG.
    bool Screenshot(const std::string& path);
    // A new surface of this size, announced to the game in one frame as a window resize is
    // (the `size` script command). False (with the reason) when the surface cannot be made.
    bool Resize(Vector2 size, std::string* error = nullptr);

private:
    HeadlessLoop(World& world, std::unique_ptr<SoftwareRenderBackend> surface);
    World& world_;
    std::unique_ptr<SoftwareRenderBackend> surface_;
};
