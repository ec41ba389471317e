/*
 * Converts the record to save-file text and back. Reading parses the whole text, lays what it
 * finds over a copy of the base record and hands that copy out only after the last check, so an
 * error drops every partial change with it. Entries and keys that have no field here are held as
 * JSON text in `unknown`; writing parses them again and puts them behind the known ones, so they
 * survive a load followed by a save.
 */
#include "model/StateManagerData.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace {
using ordered_json = nlohmann::ordered_json;
using json = nlohmann::json;

// Accepts whole numbers that fit 32 bits; 3.0 is a float to the parser and is refused. `out` is
// written only on success.
bool ReadInt32(const json& v, std::int32_t& out) {
    if (!v.is_number_integer()) return false;
    // The parser stores non-negative integers as unsigned, so they are compared before any signed
    // conversion: 18446744073709551615 read as int64 would become -1 and pass the range check
    // below.
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
        out = static_cast<std::int32_t>(u);
        return true;
    }
    auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max()) return false;
    out = static_cast<std::int32_t>(i);
    return true;
}

// A per-difficulty array of objects holding one list under `inner`; `readItem` checks one entry.
// Difficulties past the array's end keep their current list; entries past ours go to `beyond`.
template <class Record, class Item, class ReadItem>
bool ReadPerLevelLists(const json& root, const char* key, const char* inner, std::vector<Record>& out,
                       std::vector<Item> Record::*list, ReadItem readItem, std::vector<std::string>& beyond,
                       std::string* error) {
    auto it = root.find(key);
    // A missing key counts as success and leaves `beyond` alone too, so entries kept from the base
    // record stay.
    if (it == root.end()) return true;
    const std::string name = std::string("\"") + key + "\"";
    if (!it->is_array()) {
        *error = name + " is not an array";
        return false;
    }
    beyond.clear();
    // With three lists in `out` and five array entries, entries 3 and 4 are kept as text without a
    // type check.
    for (size_t d = out.size(); d < it->size(); ++d) beyond.push_back((*it)[d].dump());
    for (size_t d = 0; d < std::min(out.size(), it->size()); ++d) {
        const json& rec = (*it)[d];
        const std::string where = name + "[" + std::to_string(d) + "]";
        if (!rec.is_object()) {
            *error = where + " is not an object";
            return false;
        }
        auto items = rec.find(inner);
        if (items == rec.end()) continue;  // keeps this difficulty's current list
        if (!items->is_array()) {
            *error = where + "." + inner + " is not an array";
            return false;
        }
        // Gathered aside so that this difficulty's list changes only when every item passes.
        // Earlier difficulties are already overwritten by then, so on false the caller has to
        // discard the whole record.
        std::vector<Item> values;
        values.reserve(items->size());
        for (size_t i = 0; i < items->size(); ++i) {
            Item v{};
            if (!readItem((*items)[i], v)) {
                *error = where + "." + inner + "[" + std::to_string(i) + "] has the wrong type";
                return false;
            }
            values.push_back(v);
        }
        // An empty array empties the list, unlike a missing inner key.
        out[d].*list = std::move(values);
    }
    return true;
}

// Keys this build reads; everything else is kept as it is. A new key of the save goes here too.
constexpr std::array<std::string_view, 12> kKnownKeys{
    "language",  "collectionsModif", "passedLevels", "blockedLevelsIndex", "menuSound",   "menuVibration",
    "menuMusic", "ownPassed",        "ownCollection", "menuVoice",          "menuTapDraw", "version"};

bool ReadBool(const json& root, const char* key, bool& out, std::string* error) {
    auto it = root.find(key);
    // An absent key is no error and leaves the caller's value, so the base's setting stands.
    if (it == root.end()) return true;
    if (!it->is_boolean()) {
        *error = std::string("\"") + key + "\" is not true or false";
        return false;
    }
    out = it->get<bool>();
    return true;
}
// A list of file names; what is not one (a hand-edited entry) is left out rather than losing
// the rest of the save.
void ReadNames(const json& root, const char* key, std::vector<std::string>& out) {
    auto it = root.find(key);
    // A value of the wrong type is no error here, unlike in the other readers: the list just stays
    // as it was.
    if (it == root.end() || !it->is_array()) return;
    out.clear();
    for (const json& v : *it)
        if (v.is_string()) out.push_back(v.get<std::string>());
}
}  // namespace

// ordered_json keeps insertion order, so the order of the assignments below is the order of the
// keys in the file.
std::string StateManagerData::ToJsonText() const {
    ordered_json j = ordered_json::object();
    j["language"] = static_cast<std::int32_t>(language);
    ordered_json collections = ordered_json::array();
    for (const auto& c : collectionsModif) {
        ordered_json o = ordered_json::object();
        o["collections"] = c.collections;
        collections.push_back(std::move(o));
    }
    // Parsed first, since pushing the text itself would write a quoted string. Coming after ours
    // keeps each entry at its old index: with three difficulties, the first kept one is index 3
    // again.
    for (const auto& text : unknown.collectionsModif) collections.push_back(ordered_json::parse(text));
    j["collectionsModif"] = std::move(collections);
    ordered_json passed = ordered_json::array();
    for (const auto& p : passedLevels) {
        ordered_json o = ordered_json::object();
        o["levels"] = ordered_json::array();
        for (bool b : p.levels) o["levels"].push_back(b);
        passed.push_back(std::move(o));
    }
    for (const auto& text : unknown.passedLevels) passed.push_back(ordered_json::parse(text));
    j["passedLevels"] = std::move(passed);
    ordered_json blocked = blockedLevelsIndex;
    for (const auto& text : unknown.blockedLevelsIndex) blocked.push_back(ordered_json::parse(text));
    j["blockedLevelsIndex"] = std::move(blocked);
    j["menuSound"] = menuSound;
    j["menuVibration"] = menuVibration;
    j["menuMusic"] = menuMusic;
    j["ownPassed"] = ownPassed;
    j["ownCollection"] = ownCollection;
    j["menuVoice"] = menuVoice;
    j["menuTapDraw"] = menuTapDraw;
    j["version"] = kVersion;
    // A key this build writes itself always wins over a kept copy of it.
    for (const auto& [key, text] : unknown.keys)
        if (!j.contains(key)) j[key] = ordered_json::parse(text);
    // File names must be valid UTF-8, because dump throws on any other string.
    return j.dump(2);
}

std::optional<StateManagerData> StateManagerData::FromJsonText(std::string_view text, const StateManagerData& base,
                                                               std::string* error) {
    std::string scratch;
    if (!error) error = &scratch;
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        // Not only syntax errors: a number beyond a double (1e400) is refused as out of range.
        *error = std::string("not valid JSON (") + e.what() + ")";
        return std::nullopt;
    }
    // Valid JSON such as [] or 3 gets this far, but the lookups by key below need an object.
    if (!root.is_object()) {
        *error = "not a JSON object";
        return std::nullopt;
    }
    StateManagerData d = base;
    if (auto it = root.find("language"); it != root.end()) {
        std::int32_t v = 0;
        if (!ReadInt32(*it, v)) {
            *error = "\"language\" is not an integer";
            return std::nullopt;
        }
        // Only the type is checked, so a number outside the enum passes; StateManager clamps
        // values after applying them.
        d.language = static_cast<Languages>(v);
    }
    auto readNumber = [](const json& v, std::int32_t& out) { return ReadInt32(v, out); };
    auto readFlag = [](const json& v, bool& out) {
        if (!v.is_boolean()) return false;
        out = v.get<bool>();
        return true;
    };
    if (!ReadPerLevelLists(root, "collectionsModif", "collections", d.collectionsModif, &CollectionModif::collections,
                           readNumber, d.unknown.collectionsModif, error))
        return std::nullopt;
    if (!ReadPerLevelLists(root, "passedLevels", "levels", d.passedLevels, &PassedLevel::levels, readFlag,
                           d.unknown.passedLevels, error))
        return std::nullopt;
    if (auto it = root.find("blockedLevelsIndex"); it != root.end()) {
        if (!it->is_array()) {
            *error = "\"blockedLevelsIndex\" is not an array";
            return std::nullopt;
        }
        // Cleared only when the key is present, so a file without it keeps the base's extra
        // entries.
        d.unknown.blockedLevelsIndex.clear();
        for (size_t i = 0; i < it->size(); ++i) {
            if (i >= d.blockedLevelsIndex.size()) {
                d.unknown.blockedLevelsIndex.push_back((*it)[i].dump());
            } else if (!ReadInt32((*it)[i], d.blockedLevelsIndex[i])) {
                *error = "\"blockedLevelsIndex\"[" + std::to_string(i) + "] is not an integer";
                return std::nullopt;
            }
        }
    }
    // Cleared in every case, unlike the array leftovers: unknown keys come from this file alone.
    // json iterates its keys in sorted order, which gives `keys` its order.
    d.unknown.keys.clear();
    for (auto it = root.begin(); it != root.end(); ++it)
        if (std::find(kKnownKeys.begin(), kKnownKeys.end(), it.key()) == kKnownKeys.end())
            d.unknown.keys.emplace_back(it.key(), it.value().dump());
    if (!ReadBool(root, "menuSound", d.menuSound, error) || !ReadBool(root, "menuVibration", d.menuVibration, error) ||
        !ReadBool(root, "menuMusic", d.menuMusic, error) || !ReadBool(root, "menuVoice", d.menuVoice, error) ||
        !ReadBool(root, "menuTapDraw", d.menuTapDraw, error))
        return std::nullopt;
    // These two cannot fail, so nothing after the flags can reject the file.
    ReadNames(root, "ownPassed", d.ownPassed);
    ReadNames(root, "ownCollection", d.ownCollection);
    return d;
}
