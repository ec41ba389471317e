/*
 * Turns a key's name into the codes a press of it produces: the name is lower-cased, looked up in
 * a table of named keys, and otherwise taken as a single printable character.
 */
#include "platform/KeyNames.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/Input.h"

namespace {
std::string Lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // of UTF-8 text can have where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

std::optional<std::vector<int>> KeyCodesForName(const std::string& name) {
    static const std::map<std::string, std::vector<int>> named{
        {"escape", {Key::Escape, Key::Back}},
        {"ac back", {Key::Back}},
        {"f12", {Key::F12}},
        {"tab", {Key::Tab}},
        {"shift+tab", {Key::ShiftTab}},  // the window sends it for Tab with Shift held
        {"return", {Key::Return}},
        {"enter", {Key::Return}},
        {"space", {Key::Space}},
        {"left", {Key::Left}},
        {"right", {Key::Right}},
        {"up", {Key::Up}},
        {"down", {Key::Down}},
        {"backspace", {Key::Backspace}},
        {"delete", {Key::Delete}},
        {"home", {Key::Home}},
        {"end", {Key::End}},
    };
    std::string lower = Lower(name);
    if (auto it = named.find(lower); it != named.end()) return it->second;
    // Letters, digits and punctuation are their own (lower-case) character.
    if (lower.size() == 1 && lower[0] > 32 && lower[0] < 127) return std::vector<int>{lower[0]};
    // Reached by an empty name, an unlisted longer name, a raw space or a control character. "C"
    // does not get here: it becomes "c" and returns 99.
    return std::nullopt;
}
