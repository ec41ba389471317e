/*
 * Loads the locale list and its JSON tables, then answers text and sprite lookups with a fallback
 * to the first locale. Control starts in Initialize(), which settles the paths and hands the
 * reading to a worker; the worker fills a private Loaded, leaves it in staged_ and raises
 * workerFinished_. The main thread picks it up in InitializationDone(), where Publish() joins the
 * worker and moves the result to live_. Lookups read live_ only, so they need that poll to have
 * succeeded.
 */
#include "platform/LocalizationService.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Log.h"
#include "platform/RegularFile.h"
#include "platform/Resources.h"
#include "platform/Time.h"

namespace {
// The project-wide fallback locale: the language table's first row.
constexpr size_t kEnglish = 0;
constexpr const char* kLanguageTable = "languages.json";

struct TableFile {
    std::string path;
    bool optional;
};

// Runs on the worker: no logging, no shared state; problems are returned as text.
void ReadTables(const TableFile& file, std::map<std::string, std::map<std::string, std::string>>& out,
                std::vector<std::string>& problems) {
    // Only a regular file: a FIFO would keep the initialisation waiting for ever.
    RegularFile::Contents contents = RegularFile::Read(file.path);
    // A missing optional file is no problem and leaves its tables empty; a file that exists but
    // cannot be read is reported either way.
    if (!contents.ok()) {
        if (contents.status != RegularFile::Status::Missing)
            problems.push_back("Localization: table file " + file.path + " cannot be read: " + contents.reason);
        else if (!file.optional)
            problems.push_back("Localization: missing table file " + file.path);
        return;
    }
    auto j = nlohmann::json::parse(contents.text, nullptr, false);
    if (!j.is_object()) {
        problems.push_back("Localization: " + file.path + " is not a JSON object of tables");
        return;
    }
    for (auto& [table, entries] : j.items()) {
        if (!entries.is_object()) {
            problems.push_back("Localization: table \"" + table + "\" in " + file.path + " is not an object");
            continue;
        }
        auto& t = out[table];
        for (auto& [key, value] : entries.items()) {
            if (value.is_string()) t[key] = value.get<std::string>();
            else problems.push_back("Localization: " + table + "/" + key + " in " + file.path + " is not a text");
        }
    }
}
// The locales of the language table: its rows' codes and table files, up to the first row
// that lacks either (the game's table reader says why). Without a table, English alone.
std::vector<Locale> ReadLocales() {
    std::vector<Locale> locales;
    auto text = Resources::LoadText(kLanguageTable);
    auto j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (j.is_object() && j.contains("languages") && j["languages"].is_array())
        for (const auto& row : j["languages"]) {
            // Ends the list instead of skipping the row: with rows en, one lacking its code, then
            // ru, only en is kept.
            if (!row.is_object() || !row.contains("code") || !row["code"].is_string() || !row.contains("localization") ||
                !row["localization"].is_string())
                break;
            locales.push_back({row["code"].get<std::string>(), row["localization"].get<std::string>()});
        }
    // Keeps locales_ from ever being empty, which indexing with a selected_ of 0 relies on.
    if (locales.empty()) locales.push_back({"en", "localization/en.json"});
    return locales;
}
}  // namespace

namespace {
std::unique_ptr<LocalizationService>& Slot() {
    static std::unique_ptr<LocalizationService> service;
    return service;
}
}  // namespace

LocalizationService& LocalizationService::Instance() {
    std::unique_ptr<LocalizationService>& service = Slot();
    if (!service) service = std::make_unique<LocalizationService>();
    return *service;
}

// Passing null leaves the slot empty, and the next Instance() builds a default service. References
// obtained from Instance() earlier die with the old service.
void LocalizationService::Replace(std::unique_ptr<LocalizationService> service) { Slot() = std::move(service); }

std::thread LocalizationService::OnWorkerThread(std::function<void()> read) { return std::thread(std::move(read)); }

LocalizationService::LocalizationService(ReadStart start) : start_(std::move(start)), locales_(ReadLocales()) {}

// The worker writes staged_ and workerFinished_ through this, so it must end before the members
// do; destroying a joinable std::thread would also terminate the program.
LocalizationService::~LocalizationService() {
    if (worker_.joinable()) worker_.join();
}

void LocalizationService::Initialize() {
    if (started_) return;
    started_ = true;
    startFrame_ = Time::frameCount;
    // Read again: the resource folder may have changed since the last reset.
    const std::string selected = locales_[selected_].code;
    locales_ = ReadLocales();
    // Indices may shift between the two readings, so the choice is carried over by code: ru at 1
    // moves to 2 if the table now reads en, uk, ru. A code no longer listed falls back to 0.
    selected_ = 0;
    for (size_t i = 0; i < locales_.size(); ++i)
        if (locales_[i].code == selected) selected_ = i;
    // Paths are settled here, on the main thread, so the worker touches no shared state.
    std::vector<TableFile> strings, sprites;
    for (const auto& l : locales_) {
        strings.push_back({Resources::FullPath(l.table), false});
        sprites.push_back({Resources::FullPath("localization/assets/" + l.code + ".json"), true});
    }
    // Cleared before start_ because a start that runs the reading itself raises the flag before it
    // returns; clearing it later would leave the wait without end.
    workerFinished_ = false;
    worker_ = start_([this, strings = std::move(strings), sprites = std::move(sprites)] {
        auto loaded = std::make_unique<Loaded>();
        loaded->strings.resize(strings.size());
        loaded->sprites.resize(sprites.size());
        for (size_t i = 0; i < strings.size(); ++i) {
            ReadTables(strings[i], loaded->strings[i], loaded->problems);
            ReadTables(sprites[i], loaded->sprites[i], loaded->problems);
        }
        // The release store below follows this write to staged_; paired with the acquire load in
        // InitializationDone(), it makes the whole result visible to the main thread.
        staged_ = std::move(loaded);
        workerFinished_.store(true, std::memory_order_release);
    });
}

bool LocalizationService::InitializationDone() {
    if (done_) return true;
    if (!started_) return false;
    if (Time::frameCount == startFrame_) return false;
    if (!workerFinished_.load(std::memory_order_acquire)) return false;
    Publish();
    return true;
}

void LocalizationService::Publish() {
    if (worker_.joinable()) worker_.join();  // already finished: returns at once
    // Both vectors in live_ now run parallel to locales_, so selected_ indexes all three.
    live_ = std::move(*staged_);
    staged_.reset();
    done_ = true;
    for (const auto& p : live_.problems) Log::Error(p);
}

// Only the index changes: the tables of every locale are loaded together, so a switch reads
// nothing and also works before initialisation is done.
bool LocalizationService::SetSelectedLocale(const Locale& locale) {
    for (size_t i = 0; i < locales_.size(); ++i)
        if (locales_[i].code == locale.code) {
            selected_ = i;
            return true;
        }
    Log::Error("Localization: \"" + locale.code + "\" is not an available locale");
    return false;
}

const std::string* LocalizationService::Find(const Tables& t, const std::string& table, const std::string& key) {
    auto it = t.find(table);
    if (it == t.end()) return nullptr;
    auto e = it->second.find(key);
    return e == it->second.end() ? nullptr : &e->second;
}

// Asking InitializationDone() first means a lookup can itself publish finished tables. An entry
// with empty text counts as found and is returned as is.
std::string LocalizationService::GetString(const std::string& table, const std::string& key) {
    if (!InitializationDone()) {
        Log::Warning("Localization: \"" + table + "/" + key + "\" looked up before initialisation finished");
        return key;
    }
    if (const std::string* s = Find(live_.strings[selected_], table, key)) return *s;
    if (const std::string* s = Find(live_.strings[kEnglish], table, key)) return *s;
    Log::Warning("Localization: no entry \"" + key + "\" in table \"" + table + "\"");
    return key;
}

std::string LocalizationService::GetSprite(const std::string& table, const std::string& key) {
    if (!InitializationDone()) return {};
    if (const std::string* s = Find(live_.sprites[selected_], table, key)) return *s;
    if (const std::string* s = Find(live_.sprites[kEnglish], table, key)) return *s;
    Log::Warning("Localization: no sprite \"" + key + "\" in asset table \"" + table + "\"");
    return {};
}
