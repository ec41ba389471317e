#pragma once
// Plays a script of input and screenshots against the running game (--script, the end-to-end
// tests). Lines, '#' starting a comment:
//   wait SECONDS | frames N | down X Y | move X Y | up X Y | tap X Y | click NAME
//   grid-down GX GY | grid-move GX GY | grid-up GX GY | grid-tap GX GY | screenshot PATH
//   key NAME (an SDL key name: Escape, Left, Return, Space, Tab, Backspace, Delete, Home, End, 1, C)
//   text "TEXT" (typed into the text field being edited, one character a frame; \" and \\ inside)
//   size WxH
// X, Y are pixels from the window's top-left. The whole script is checked before the first
// line runs; the first bad or failing line stops it with "script line N: reason".
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Input.h"

class World;
class RenderBackend;

struct ScriptResult {
    bool ok = true;
    int line = 0;
    std::string reason;
    std::string Describe() const { return ok ? "ok" : "script line " + std::to_string(line) + ": " + reason; }
};

// What a script drives: the headless surface or the window.
struct ScriptHost {
    World* world = nullptr;
    std::function<void(const std::vector<InputEvent>&)> step;  // one 1/60 s frame with this input
    std::function<bool(const std::string& path)> screenshot;   // the current frame as PNG
    std::function<bool(Vector2 size, std::string* error)> resize;  // as a window resize does
};

struct ScriptCommand {
    enum class Kind { Wait, Frames, Down, Move, Up, Tap, Click, GridDown, GridMove, GridUp, GridTap, Screenshot, Key, Text, Size };
    Kind kind = Kind::Frames;
    int line = 0;
    int frames = 0;
    Vector2 point;
    std::string text;  // node name, path, or the text to type
    std::vector<int> keys;  // the codes one press of the key gives
};

class ScriptRunner {
public:
    static ScriptResult Parse(const std::string& text, std::vector<ScriptCommand>& out);
    static ScriptResult Run(const std::string& text, ScriptHost& host);
    // Steps `world` with RunFrame at 1/60 s and draws every frame on `backend` (tests).
    static ScriptResult Run(const std::string& text, World& world, RenderBackend& backend);
    // The script file's text, or nullopt with a one-line reason.
    static std::optional<std::string> ReadFile(const std::string& path, std::string* error);

    static constexpr int kMaxFrames = 60 * 60 * 60;  // one hour of game time per line
    static constexpr int kMinSide = 64, kMaxSide = 8192;  // pixels, for `size`
};
