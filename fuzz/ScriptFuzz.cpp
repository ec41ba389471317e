// Script reader and player: any text is either refused with the number and reason of its first
// bad line, or read into commands that the player runs against an empty game (no nodes, no
// field) without touching the disk. Run must stop on the first failing line, with its number.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "platform/Log.h"
#include "platform/World.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<ScriptCommand> commands;
    const ScriptResult parsed = ScriptRunner::Parse(text, commands);
    int lines = 1;
    for (char c : text) lines += c == '\n';
    if (!parsed.ok) {
        if (parsed.reason.empty() || parsed.line < 1 || parsed.line > lines) __builtin_trap();
        return 0;
    }
    int previous = 0;
    for (const auto& c : commands) {
        if (c.line <= previous || c.line > lines) __builtin_trap();
        previous = c.line;
        if (c.frames < 0 || c.frames > ScriptRunner::kMaxFrames) __builtin_trap();
        if (!std::isfinite(c.point.x) || !std::isfinite(c.point.y)) __builtin_trap();
        if ((c.kind == ScriptCommand::Kind::Click || c.kind == ScriptCommand::Kind::Screenshot) &&
            (c.text.empty() || c.text.find('#') != std::string::npos))
            __builtin_trap();
        if (c.kind == ScriptCommand::Kind::Text && c.text.empty()) __builtin_trap();
    }

    World world;
    world.SetScreenSize({540, 960});
    long frames = 0, events = 0;
    ScriptHost host;
    host.world = &world;
    host.step = [&](const std::vector<InputEvent>& input) {
        ++frames;
        events += static_cast<long>(input.size());
    };
    host.screenshot = [](const std::string&) { return false; };  // never writes a file
    const ScriptResult ran = ScriptRunner::Run(text, host);
    // Only waits and a key's release frame step without input; every pointer command is one or
    // two events, a key press one event per code it gives, a typed text one event a character.
    long expectedFrames = 0;
    for (const auto& c : commands) {
        if (!ran.ok && c.line == ran.line) break;
        if (c.kind == ScriptCommand::Kind::Wait || c.kind == ScriptCommand::Kind::Frames) expectedFrames += c.frames;
        if (c.kind == ScriptCommand::Kind::Key) expectedFrames += 1;
    }
    if (!ran.ok) {
        bool known = false;
        for (const auto& c : commands) known |= c.line == ran.line;
        if (!known || ran.reason.empty()) __builtin_trap();
    }
    if (frames - events > expectedFrames || frames < expectedFrames) __builtin_trap();
    Log::ClearRecent();
    return 0;
}
