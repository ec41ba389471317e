#pragma once
// Drives a headless World the way the platform does: frames of exactly 1/60 s with no renderer,
// and at most one pointer event per frame. The scene kits of the tests build their Frames, Tap
// and Click helpers on these, so every kit steps time and input alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/World.h"

namespace scene_drive {

inline constexpr float kFrameSeconds = 1.0f / 60;

inline void Frame(World& world, const std::vector<InputEvent>& events = {}) {
    world.RunFrame(kFrameSeconds, events, nullptr);
}
inline void Frames(World& world, int n) {
    for (int i = 0; i < n; ++i) Frame(world);
}
// Whole frames nearest to `s` seconds of game time.
inline void Seconds(World& world, float s) { Frames(world, static_cast<int>(s * 60 + 0.5f)); }
inline void Pointer(World& world, InputEvent::Type type, Vector2 px) {
    InputEvent e{};
    e.type = type;
    e.position = px;
    Frame(world, {e});
}
// Down and up at `px`, one frame each.
inline void TapAt(World& world, Vector2 px) {
    Pointer(world, InputEvent::Type::Down, px);
    Pointer(world, InputEvent::Type::Up, px);
}
// Escape as the window delivers it: the key and the back button it stands for, in one frame.
inline void Escape(World& world) {
    InputEvent esc{};
    esc.type = InputEvent::Type::Key;
    esc.key = Key::Escape;
    InputEvent back = esc;
    back.key = Key::Back;
    Frame(world, {esc, back});
}
// A tap at the centre of the active node with this name; false (and nothing sent) when no such
// node is active.
[[nodiscard]] inline bool TapNode(World& world, const std::string& name) {
    Node* n = world.FindActive(name);
    if (!n) return false;
    TapAt(world, world.ScreenPointOf(n));
    return true;
}

}  // namespace scene_drive
