/*
 * Drives the world in fixed steps and draws into a surface held in memory. Create makes the
 * surface first, so a loop that exists has one, and the constructor gives its size to both the
 * world and Device. Step advances time, passes input, updates, draws if needed and ends the frame.
 * RunFrames and Resize go through Step, while Screenshot only draws, so no game time passes.
 */
#include "platform/headless/HeadlessLoop.h"

#include "platform/Device.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/sdl/SoftwareRenderBackend.h"

std::unique_ptr<HeadlessLoop> HeadlessLoop::Create(World& world, Vector2 size, std::string* error) {
    auto surface = SoftwareRenderBackend::Create(size, error);
    if (!surface) return nullptr;
    return std::unique_ptr<HeadlessLoop>(new HeadlessLoop(world, std::move(surface)));
}

HeadlessLoop::HeadlessLoop(World& world, std::unique_ptr<SoftwareRenderBackend> surface)
    : world_(world), surface_(std::move(surface)) {
    world_.SetScreenSize(surface_->OutputSize());
    Device::SetScreenSize(surface_->OutputSize());
}

HeadlessLoop::~HeadlessLoop() = default;

RenderBackend& HeadlessLoop::Backend() { return *surface_; }

void HeadlessLoop::Step(const std::vector<InputEvent>& input) {
    Time::realtimeSinceStartup += kFrameSeconds;
    world_.BeginFrame(kFrameSeconds);
    world_.DispatchInput(input);
    world_.UpdatePhase();
    // The surface keeps the last frame, so an unchanged frame needs no drawing.
    if (world_.NeedsRedraw() || world_.Animating()) world_.Render(*surface_);
    world_.EndFrame();
}

void HeadlessLoop::RunFrames(int frames) {
    // 60 frames make one second of game time; a quit request ends the run early.
    for (int i = 0; i < frames && !world_.QuitRequested(); ++i) Step();
}

bool HeadlessLoop::Resize(Vector2 size, std::string* error) {
    auto surface = SoftwareRenderBackend::Create(size, error);
    if (!surface) return false;
    // Replaced only once the new surface exists, so a failed resize leaves the old one in use.
    surface_ = std::move(surface);
    Device::SetScreenSize(surface_->OutputSize());
    InputEvent resized{};
    resized.type = InputEvent::Type::Resize;
    resized.size = surface_->OutputSize();
    Step({resized});
    return true;
}

bool HeadlessLoop::Screenshot(const std::string& path) {
    world_.Render(*surface_);
    return surface_->SavePng(path);
}
