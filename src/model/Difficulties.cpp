/*
 * Reads the difficulty table from a JSON file under the resource root and answers lookups by level
 * or by name. A lookup goes through Current, which remembers one table per thread, then Lookup,
 * which picks the root under a lock, and the cache, which reads and parses a root's file on first
 * use. Parsing is all or nothing: one bad row yields no rows and an error text, which is kept with
 * the table and logged.
 */
#include "model/Difficulties.h"

#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/RegularFile.h"
#include "platform/Resources.h"

namespace {
constexpr const char* kTableFile = "difficulties.json";

// Either rows is filled and error is empty, or the reverse.
struct Table {
    std::vector<DifficultyRow> rows;
    std::string error;
};

// Accepts exactly # and six hex digits in either case, each digit shifting the value by four bits:
// #FF8000 becomes 0xFF8000. When ok comes back false the result is only partial and must not be
// used.
std::uint32_t ParseColor(const std::string& text, bool& ok) {
    ok = text.size() == 7 && text[0] == '#';
    std::uint32_t v = 0;
    for (size_t i = 1; ok && i < text.size(); ++i) {
        const int c = std::tolower(static_cast<unsigned char>(text[i]));
        if (c >= '0' && c <= '9') v = v * 16 + static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f') v = v * 16 + static_cast<std::uint32_t>(c - 'a' + 10);
        else ok = false;
    }
    return v;
}

// Compares without regard to case, byte by byte. The cast to unsigned char is needed because
// tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

Table ReadTable(const std::string& root) {
    Table t;
    const std::string path = (std::filesystem::path(root) / kTableFile).string();
    auto file = RegularFile::Read(path);
    if (!file.ok()) {
        t.error = path + ": " + (file.status == RegularFile::Status::Missing ? "no such file" : file.reason);
        return t;
    }
    std::string why;
    t.rows = Difficulties::Parse(file.text, &why);
    if (t.rows.empty()) t.error = path + ": " + why;
    return t;
}

// Tables by resource root, never freed: a row handed out stays valid when a test changes the root.
struct Cache {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<Table>> byRoot;
    const Table& For(const std::string& root) {
        // A failed read fills the slot too, so a broken file is logged once per root and not read
        // again.
        auto& slot = byRoot[root];
        if (!slot) {
            slot = std::make_unique<Table>(ReadTable(root));
            if (!slot->error.empty()) Log::Error("Difficulty table: " + slot->error);
        }
        return *slot;
    }
};

const Table& Lookup(const std::string& root) {
    static Cache cache;
    // Held through the file read as well, so two threads asking for a new root cannot both load
    // it.
    std::lock_guard lock(cache.mutex);
    std::error_code ec;
    // A root without its own table file falls back to the located root. If the located root lacks
    // the file too, its table carries the error. The error code overload keeps a failed file check
    // from throwing.
    if (std::filesystem::exists(std::filesystem::path(root) / kTableFile, ec) || Resources::LocatedRoot() == root)
        return cache.For(root);
    return cache.For(Resources::LocatedRoot());
}

// The field asks for its row many times a frame: each thread remembers the table of the root
// it last saw and looks again only when the root changes.
const Table& Current() {
    thread_local std::string seenRoot;
    thread_local const Table* seen = nullptr;
    const std::string& root = Resources::Root();
    if (!seen || root != seenRoot) {
        // The pointer may outlive the lock because cached tables are neither freed nor changed
        // once stored.
        seen = &Lookup(root);
        seenRoot = root;
    }
    return *seen;
}
}  // namespace

namespace Difficulties {
const std::vector<DifficultyRow>& All() { return Current().rows; }
int Count() { return static_cast<int>(All().size()); }
const std::string& Error() { return Current().error; }

// Returns the rows in file order, or an empty vector with the reason in error, which may be null.
// On success error is left untouched.
std::vector<DifficultyRow> Parse(std::string_view text, std::string* error) {
    std::vector<DifficultyRow> rows;
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::vector<DifficultyRow>{};
    };
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // check catches.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("difficulties") || !doc["difficulties"].is_array())
        return fail("expected an object with a \"difficulties\" array");
    for (const auto& item : doc["difficulties"]) {
        const std::string where = "difficulty " + std::to_string(rows.size() + 1);
        if (!item.is_object()) return fail(where + " is not an object");
        DifficultyRow row;
        // A row's level is its position in the array, the first being 0, so reordering the file
        // changes which level each row describes.
        row.level = static_cast<Level>(rows.size());
        auto text = [&](const char* key, std::string& out) {
            auto it = item.find(key);
            if (it == item.end() || !it->is_string() || it->get<std::string>().empty()) return false;
            out = it->get<std::string>();
            return true;
        };
        // Only integers pass: 3 is taken, while 3.0 and "3" are refused.
        auto number = [&](const char* key, int& out) {
            auto it = item.find(key);
            if (it == item.end() || !it->is_number_integer()) return false;
            out = it->get<int>();
            return true;
        };
        std::string color;
        if (!text("name", row.name) || !text("nameKey", row.nameKey) || !text("rangeKey", row.rangeKey) ||
            !text("menuColor", color) || !text("pictogram", row.pictogram))
            return fail(where + ": name, nameKey, rangeKey, menuColor and pictogram are texts");
        if (!number("levels", row.levelCount) || !number("lowest", row.lowest) || !number("highest", row.highest))
            return fail(where + " (" + row.name + "): levels, lowest and highest are whole numbers");
        if (row.levelCount < 1) return fail(where + " (" + row.name + ") has no levels");
        // Equal bounds are refused too, since they would leave a range of no width.
        if (row.highest <= row.lowest) return fail(where + " (" + row.name + "): highest must be above lowest");
        bool ok = false;
        row.menuColor = ParseColor(color, ok);
        if (!ok) return fail(where + " (" + row.name + "): menuColor is not #RRGGBB");
        // Names must differ by more than case, or a lookup by name could only ever reach the first
        // of them.
        for (const DifficultyRow& other : rows)
            if (SameName(other.name, row.name)) return fail(where + ": the name " + row.name + " is taken");
        rows.push_back(std::move(row));
    }
    if (rows.empty()) return fail("the table has no rows");
    return rows;
}
}  // namespace Difficulties

std::string_view LevelName(Level level) { return DifficultyOf(level).name; }

// Always gives a usable reference: with three rows, index 3 falls back to the first row, and an
// empty table gives a default row that lives as long as the program.
const DifficultyRow& DifficultyOf(Level level) {
    static const DifficultyRow none{};
    const auto& rows = Difficulties::All();
    const int index = LevelIndex(level);
    if (index >= 0 && index < static_cast<int>(rows.size())) return rows[static_cast<size_t>(index)];
    return rows.empty() ? none : rows.front();
}

// Ignores case and returns null for an unknown name, unlike the lookup by level, which falls back
// to a row.
const DifficultyRow* FindDifficulty(std::string_view name) {
    for (const DifficultyRow& d : Difficulties::All())
        if (SameName(d.name, name)) return &d;
    return nullptr;
}
