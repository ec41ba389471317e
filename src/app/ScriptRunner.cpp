/*
 * Turns a script's text into frames of input for the running game. Parse reads the text line by
 * line into commands and resolves numbers, key names and quoted text on the way, so a typing
 * mistake near the end stops the script before a frame is stepped. Run then plays the commands in
 * order through the callbacks of a ScriptHost and checks what depends on the live world, such as
 * the screen size, a node or the field. The overload taking a World and a backend builds such a
 * host itself. Both phases report a failure as a ScriptResult with the script's line number.
 */
#include "app/ScriptRunner.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string_view>

#include "platform/KeyNames.h"
#include "platform/RenderBackend.h"
#include "platform/ScriptHooks.h"
#include "platform/TypedText.h"
#include "platform/World.h"

namespace {
using Kind = ScriptCommand::Kind;

// Built once, on the first lookup. A new command needs its word here, a case in Parse that checks
// its arguments and a case in Run that plays it.
const std::map<std::string, Kind>& Commands() {
    static const std::map<std::string, Kind> table{
        {"wait", Kind::Wait},          {"frames", Kind::Frames},       {"down", Kind::Down},
        {"move", Kind::Move},          {"up", Kind::Up},               {"tap", Kind::Tap},
        {"click", Kind::Click},        {"grid-down", Kind::GridDown},  {"grid-move", Kind::GridMove},
        {"grid-up", Kind::GridUp},     {"grid-tap", Kind::GridTap},    {"screenshot", Kind::Screenshot},
        {"key", Kind::Key},
        {"text", Kind::Text},
        {"size", Kind::Size}};
    return table;
}

// Also drops '\r', which std::getline leaves at the end of a line with Windows line endings.
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// The whole string has to be one finite number. "1.5" passes; "1.5s" fails because characters are
// left over, "+1" because from_chars takes no plus sign, and "inf" because of the isfinite test.
std::optional<double> Number(const std::string& s) {
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Stream formatting drops trailing zeros, so a message says 540 and not 540.000000 as
// std::to_string would.
std::string Fmt(float v) {
    std::ostringstream o;
    o << v;
    return o.str();
}

ScriptResult Fail(int line, std::string reason) { return {false, line, std::move(reason)}; }

// `text "..."`: the quoted text (\" and \\ inside it), then at most a comment. Sets `out`, or
// returns why not.
std::optional<std::string> Quoted(const std::string& line, size_t from, std::string& out) {
    size_t at = line.find_first_not_of(" \t", from);
    if (at == std::string::npos || line[at] != '"') return "text needs its text in double quotes, e.g. text \"My cat\"";
    out.clear();
    for (size_t i = at + 1; i < line.size(); ++i) {
        const char c = line[i];
        // A backslash before any other character is kept as typed: \n gives a backslash and an n,
        // not a line break.
        if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
            out += line[++i];
        } else if (c == '"') {
            const size_t after = line.find_first_not_of(" \t\r", i + 1);
            if (after != std::string::npos && line[after] != '#') return "text has more after its closing quote";
            if (out.empty()) return "text needs something to type";
            // What a keyboard can type: whole UTF-8 characters, no control characters.
            TypedText check(out.size());
            // The text is accepted only if it comes back from the insertion unchanged.
            check.Insert(out);
            if (check.Text() != out) return "text must be UTF-8 without control characters";
            return std::nullopt;
        } else {
            out += c;
        }
    }
    return "text has no closing quote";
}

// The characters of valid UTF-8 text, one string each.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (unsigned char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and join the character before them. For
        // the bytes C3 A9, C3 opens a new string and A9 is added to it. The test for an empty list
        // keeps back() from being called when there is no character yet.
        if ((c & 0xC0) != 0x80 || out.empty()) out.emplace_back();
        out.back() += static_cast<char>(c);
    }
    return out;
}
}  // namespace

// Appends to `out` without clearing it. On a bad line it returns at once, and the commands read
// before that line stay in `out`, so the caller has to look at the result before using them.
ScriptResult ScriptRunner::Parse(const std::string& text, std::vector<ScriptCommand>& out) {
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so the number in a message matches
        // the line in an editor.
        ++lineNo;
        // Has to be taken before the next step cuts the line at '#', since a quoted text may
        // contain one.
        const std::string whole = Trim(raw);
        // The cut is made at the first '#' wherever it stands, so node names and file paths in a
        // script cannot contain that character.
        if (size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::string line = Trim(raw);
        if (line.empty()) continue;
        size_t sp = line.find_first_of(" \t");
        std::string word = line.substr(0, sp);
        // A typed text may hold '#': its line is read again, whole, up to its closing quote.
        if (word == "text") {
            ScriptCommand c;
            c.kind = Kind::Text;
            c.line = lineNo;
            if (auto why = Quoted(whole, word.size(), c.text)) return Fail(lineNo, *why);
            out.push_back(std::move(c));
            continue;
        }
        std::string rest = sp == std::string::npos ? "" : Trim(line.substr(sp));
        auto it = Commands().find(word);
        if (it == Commands().end()) return Fail(lineNo, "unknown command '" + word + "'");
        ScriptCommand c;
        c.kind = it->second;
        c.line = lineNo;
        std::vector<std::string> args;
        std::istringstream words(rest);
        // `args` holds the separate words for commands with numbers, while `rest` keeps its inner
        // spaces for node names, paths and key names.
        for (std::string w; words >> w;) args.push_back(w);
        switch (c.kind) {
            case Kind::Wait:
            case Kind::Frames: {
                bool wait = c.kind == Kind::Wait;
                if (args.size() != 1) return Fail(lineNo, word + (wait ? " needs one number of seconds" : " needs one number of frames"));
                auto v = Number(args[0]);
                if (!v) return Fail(lineNo, "'" + args[0] + "' is not a number");
                // Both commands end up as frames at 60 a second: "wait 0.5" becomes 30.
                double frames = wait ? *v * 60 : *v;
                if (!wait && frames != std::floor(frames)) return Fail(lineNo, "frames needs a whole number, not '" + args[0] + "'");
                // Comes before the conversion to int, so the rounded value is known to fit. The
                // limit of 216000 frames is shown as 3600 seconds for wait.
                if (frames < 0 || frames > kMaxFrames)
                    return Fail(lineNo, word + " " + args[0] + " is out of range (0 to " +
                                            (wait ? std::to_string(kMaxFrames / 60) + " seconds)" : std::to_string(kMaxFrames) + " frames)"));
                c.frames = static_cast<int>(std::lround(frames));
                // A short wait must still let the game advance: "wait 0.001" is 0.06 frames, which
                // rounds to 0 and is raised to 1. "wait 0" stays at no frames.
                if (wait && *v > 0 && c.frames == 0) c.frames = 1;
                break;
            }
            case Kind::Down: case Kind::Move: case Kind::Up: case Kind::Tap:
            case Kind::GridDown: case Kind::GridMove: case Kind::GridUp: case Kind::GridTap: {
                // Relies on the order of the enum: among the kinds handled here, the grid ones
                // come from GridDown on and the plain ones before it.
                bool grid = c.kind >= Kind::GridDown;
                if (args.size() != 2) return Fail(lineNo, word + (grid ? " needs two numbers GX GY" : " needs two numbers X Y"));
                auto x = Number(args[0]);
                auto y = Number(args[1]);
                if (!x) return Fail(lineNo, "'" + args[0] + "' is not a number");
                if (!y) return Fail(lineNo, "'" + args[1] + "' is not a number");
                // Beyond a float the point would become infinite on its way to the field.
                constexpr double kMax = std::numeric_limits<float>::max();
                if (std::abs(*x) > kMax) return Fail(lineNo, "'" + args[0] + "' is out of range");
                if (std::abs(*y) > kMax) return Fail(lineNo, "'" + args[1] + "' is out of range");
                // Negative or far-off points pass here. Run compares them with the screen or the
                // field, whose state is known only when the command is reached.
                c.point = {static_cast<float>(*x), static_cast<float>(*y)};
                break;
            }
            case Kind::Size: {
                // Window sizes as the command line takes them: whole pixels, within what a screen can be.
                const size_t x = rest.find('x');
                std::optional<double> w, h;
                // For "540x960" the parts are "540" and "960". "540 x 960" makes three words and
                // leaves both values empty, which the next test reports as a wrong form.
                if (args.size() == 1 && x != std::string::npos) {
                    w = Number(rest.substr(0, x));
                    h = Number(rest.substr(x + 1));
                }
                if (!w || !h || *w != std::floor(*w) || *h != std::floor(*h))
                    return Fail(lineNo, "size needs WIDTHxHEIGHT in whole pixels, e.g. 540x960");
                if (*w < kMinSide || *h < kMinSide || *w > kMaxSide || *h > kMaxSide)
                    return Fail(lineNo, "size " + rest + " is out of range (" + std::to_string(kMinSide) + " to " +
                                            std::to_string(kMaxSide) + " pixels a side)");
                c.point = {static_cast<float>(*w), static_cast<float>(*h)};
                break;
            }
            case Kind::Click:
            case Kind::Screenshot:
                if (rest.empty()) return Fail(lineNo, word + (c.kind == Kind::Click ? " needs a node name" : " needs a file path"));
                c.text = rest;
                break;
            case Kind::Text: break;  // read above
            case Kind::Key: {
                if (rest.empty()) return Fail(lineNo, "key needs a key name");
                // Looked up while parsing, so an unknown key name is found before the game
                // receives any input.
                auto codes = KeyCodesForName(rest);
                if (!codes) return Fail(lineNo, "unknown key '" + rest + "'");
                c.text = rest;
                c.keys = std::move(*codes);
                break;
            }
        }
        out.push_back(std::move(c));
    }
    return {};
}

// Needs host.world and host.step to be set. The screenshot and resize callbacks may be empty; a
// command that needs a missing one then fails with its line number.
ScriptResult ScriptRunner::Run(const std::string& text, ScriptHost& host) {
    std::vector<ScriptCommand> commands;
    if (ScriptResult r = Parse(text, commands); !r.ok) return r;
    World& world = *host.world;
    // Each pointer event gets a frame of its own. Positions here have y growing upward from the
    // bottom of the screen.
    auto pointer = [&](InputEvent::Type type, Vector2 px) {
        InputEvent e{};
        e.type = type;
        e.position = px;
        host.step({e});
    };
    auto press = [&](Kind k, Vector2 px) {
        switch (k) {
            case Kind::Down: case Kind::GridDown: pointer(InputEvent::Type::Down, px); break;
            case Kind::Move: case Kind::GridMove: pointer(InputEvent::Type::Move, px); break;
            case Kind::Up: case Kind::GridUp: pointer(InputEvent::Type::Up, px); break;
            // A tap is a press and a release in two successive frames, so the game sees the
            // pointer down for one frame before it goes up.
            default:
                pointer(InputEvent::Type::Down, px);
                pointer(InputEvent::Type::Up, px);
                break;
        }
    };
    for (const auto& c : commands) {
        // Tested before each command, so a quit caused by the last command still counts as
        // success, while a command left to run after a quit is a failure.
        if (world.QuitRequested()) return Fail(c.line, "the game has quit");
        switch (c.kind) {
            case Kind::Wait:
            case Kind::Frames:
                for (int i = 0; i < c.frames && !world.QuitRequested(); ++i) host.step({});
                break;
            case Kind::Down: case Kind::Move: case Kind::Up: case Kind::Tap: {
                // Read again for each command, because an earlier size command may have changed
                // it. Points exactly on the right or bottom edge are accepted.
                Vector2 screen = world.ScreenSize();
                if (c.point.x < 0 || c.point.y < 0 || c.point.x > screen.x || c.point.y > screen.y)
                    return Fail(c.line, "point (" + Fmt(c.point.x) + ", " + Fmt(c.point.y) + ") is outside the " +
                                            Fmt(screen.x) + "x" + Fmt(screen.y) + " screen");
                // Script points count y from the top, so it is flipped: on a screen 960 high, y
                // 100 becomes 860.
                press(c.kind, {c.point.x, screen.y - c.point.y});
                break;
            }
            case Kind::Click: {
                Node* node = world.FindActive(c.text);
                if (!node) return Fail(c.line, "no active node named '" + c.text + "'");
                // Passed on as it is, without the flip that the script's own points need.
                press(Kind::Tap, world.ScreenPointOf(node));
                break;
            }
            case Kind::GridDown: case Kind::GridMove: case Kind::GridUp: case Kind::GridTap: {
                // The hook is looked at when the command runs, not at the start, so a script can
                // first navigate to the screen that has the field.
                if (!ScriptHooks::gridToScreen) return Fail(c.line, "no game field");
                auto px = ScriptHooks::gridToScreen(c.point);
                if (!px) return Fail(c.line, "grid point (" + Fmt(c.point.x) + ", " + Fmt(c.point.y) + ") is not on the field");
                // The point is now in screen pixels, so the plain kind carries on from here.
                Kind k = c.kind == Kind::GridDown ? Kind::Down : c.kind == Kind::GridMove ? Kind::Move
                       : c.kind == Kind::GridUp   ? Kind::Up   : Kind::Tap;
                press(k, *px);
                break;
            }
            case Kind::Key: {
                // One frame carries the press (every code the key gives); the release is the
                // next frame, which has no key down.
                std::vector<InputEvent> press;
                for (int code : c.keys) {
                    InputEvent e{};
                    e.type = InputEvent::Type::Key;
                    e.key = code;
                    press.push_back(e);
                }
                host.step(press);
                host.step({});
                break;
            }
            case Kind::Text:
                // As a keyboard types: one character a frame.
                for (const std::string& ch : Characters(c.text)) {
                    InputEvent e{};
                    e.type = InputEvent::Type::Text;
                    e.text = ch;
                    host.step({e});
                }
                break;
            case Kind::Screenshot:
                // A host without a screenshot callback gives the same message as a failed write.
                if (!host.screenshot || !host.screenshot(c.text)) return Fail(c.line, "cannot write the screenshot '" + c.text + "'");
                break;
            case Kind::Size: {
                if (!host.resize) return Fail(c.line, "this output cannot be resized");
                std::string error;
                if (!host.resize(c.point, &error)) return Fail(c.line, "cannot resize to " + Fmt(c.point.x) + "x" + Fmt(c.point.y) + (error.empty() ? "" : ": " + error));
                break;
            }
        }
    }
    return {};
}

// The callbacks refer to `world` and `backend`, and the host lives only for this call. No resize
// callback is set, so a size command fails here.
ScriptResult ScriptRunner::Run(const std::string& text, World& world, RenderBackend& backend) {
    ScriptHost host;
    host.world = &world;
    host.step = [&](const std::vector<InputEvent>& input) { world.RunFrame(1.0f / 60, input, &backend); };
    host.screenshot = [&](const std::string& path) {
        // Drawn afresh before saving, so a screenshot does not depend on a frame having been
        // stepped before it.
        world.Render(backend);
        return backend.SavePng(path);
    };
    return Run(text, host);
}

// `error` may be null when the caller does not need the reason.
std::optional<std::string> ScriptRunner::ReadFile(const std::string& path, std::string* error) {
    std::error_code ec;
    // Tested separately because on some systems a folder can be opened as a stream and would fail
    // only on reading. The error_code form does not throw; if the query fails, opening the file
    // below gives the reason.
    if (std::filesystem::is_directory(path, ec)) {
        if (error) *error = "cannot read the script '" + path + "': it is a folder";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read the script '" + path + "': " + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream ss;
    // An empty file puts `ss` in a failed state, yet str() still returns an empty text, which
    // Parse accepts as a script without commands.
    ss << in.rdbuf();
    if (in.bad()) {
        if (error) *error = "cannot read the script '" + path + "'";
        return std::nullopt;
    }
    return ss.str();
}
