// Level-file reader against a general JSON parser: the on-demand reader must agree on which
// texts are JSON at all, and on texts without repeated keys it must give exactly the composition
// the documented rules give when applied to the parsed tree. The output list is reused across
// runs, as the loader reuses it, so stale figures from an earlier input would show up here.
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/CompositionsLoader.h"
#include "content/LevelFileReader.h"
#include "platform/Log.h"

namespace {
using json = nlohmann::json;

struct Expected {
    Composition figures;
    std::string title, areaSize;
};

bool Text(const json& v, std::string& out) {
    if (v.is_null()) return out.clear(), true;
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

bool Int32(const json& v, float& out) {
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned()) {
        if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
        out = static_cast<float>(static_cast<std::int32_t>(v.get<std::uint64_t>()));
        return true;
    }
    const auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max()) return false;
    out = static_cast<float>(static_cast<std::int32_t>(i));
    return true;
}

bool End(const json& p, Vector2& at, std::string& name) {
    if (!p.is_object()) return false;
    at = {};
    name.clear();
    if (p.contains("x") && !Int32(p["x"], at.x)) return false;
    if (p.contains("y") && !Int32(p["y"], at.y)) return false;
    if (p.contains("name") && !Text(p["name"], name)) return false;
    return true;
}

// The reading rules of the loader, applied to a parsed tree.
std::optional<Expected> Reference(const json& root) {
    if (!root.is_object() || !root.contains("tasks") || !root["tasks"].is_array()) return std::nullopt;
    Expected e;
    if (root.contains("title") && !Text(root["title"], e.title)) return std::nullopt;
    if (root.contains("area_size") && !Text(root["area_size"], e.areaSize)) return std::nullopt;
    for (const json& task : root["tasks"]) {
        if (!task.is_object()) return std::nullopt;
        Figure f;
        f.lines.resize(1);
        if (task.contains("color")) {
            std::string word;
            if (!Text(task["color"], word)) return std::nullopt;
            f.colorIndex = CompositionsLoader::StrToColorIndex(word);
        }
        if (!task.contains("points") || !task["points"].is_array() || task["points"].size() < 2) return std::nullopt;
        Line& l = f.lines[0];
        if (!End(task["points"][0], l.pointA, l.nameA) || !End(task["points"][1], l.pointB, l.nameB))
            return std::nullopt;
        e.figures.push_back(std::move(f));
    }
    return e;
}

// Repeated keys in one object: the reader checks every occurrence, the tree keeps only the last,
// so such texts are compared on validity only.
bool HasRepeatedKeys(const std::string& text) {
    std::vector<std::set<std::string>> open;
    bool repeated = false;
    json::parser_callback_t cb = [&](int, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::object_start) open.emplace_back();
        else if (event == json::parse_event_t::object_end) open.pop_back();
        else if (event == json::parse_event_t::key && !open.empty())
            repeated |= !open.back().insert(parsed.get<std::string>()).second;
        return true;
    };
    (void)json::parse(text, cb, false);
    return repeated;
}

Composition reused;  // kept across inputs, like the loader's list
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string title, areaSize, error;
    const bool read = LevelFileReader::Read(text, reused, title, areaSize, error);
    if (!read && error.empty()) __builtin_trap();  // a failure always says why
    if (error.find("nested too deeply") != std::string::npos) return 0;

    const bool syntaxOk = read || error.rfind("not valid JSON", 0) != 0;
    // The general parser stops at a NUL byte as if the text ended there; JSON has no place for
    // one outside an escape, so such a text is never valid.
    std::optional<json> tree;
    if (text.find('\0') == std::string::npos) {
        try {
            tree = json::parse(text);
        } catch (const json::parse_error&) {
        } catch (const json::out_of_range&) {
            return 0;  // a number beyond a double: that parser's own limit, not a syntax question
        }
    }
    if (syntaxOk != tree.has_value()) __builtin_trap();
    if (!syntaxOk || HasRepeatedKeys(text)) return 0;

    const auto expected = Reference(*tree);
    if (read != expected.has_value()) __builtin_trap();
    if (read && (reused != expected->figures || title != expected->title || areaSize != expected->areaSize))
        __builtin_trap();
    return 0;
}
