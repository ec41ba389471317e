#pragma once
// The localization table service: a list of locales, a selected locale, string tables and
// sprite tables per locale, and an initialisation that completes asynchronously. The locales are
// the rows of resources/languages.json, in order, with their "code" and "localization" table
// file (e.g. resources/localization/en.json: {"table": {"key": "text"}}); the first is the
// fallback. Sprites are optionally in
// resources/localization/assets/<code>.json: {"table": {"key": "sprite name"}}. They are read on a
// worker thread started by Initialize(); the main thread sees them only once
// InitializationDone() has published them, and never in the frame in which Initialize() ran,
// so waits on it are real waits. Used through LocalizationManager; main thread only, apart from
// the worker's private reading.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

struct Locale {
    std::string code;   // "en", "ru", "uk"
    std::string table;  // resource name of its string tables, "localization/en.json"
    bool operator==(const Locale&) const = default;
};

class LocalizationService {
public:
    // Starts `read` (the reading of the tables) and returns the thread it runs on, joined before
    // the tables are published. The game's runs it on a new worker thread; tests that want the
    // tables at a moment of their choosing run it themselves.
    using ReadStart = std::function<std::thread(std::function<void()> read)>;
    static std::thread OnWorkerThread(std::function<void()> read);

    static LocalizationService& Instance();
    // Puts `service` in the place of the process-wide one; the old one's worker is joined first.
    static void Replace(std::unique_ptr<LocalizationService> service);

    explicit LocalizationService(ReadStart start = OnWorkerThread);
    ~LocalizationService();
    LocalizationService(const LocalizationService&) = delete;
    LocalizationService& operator=(const LocalizationService&) = delete;

    // Starts reading the tables; later calls do nothing.
    void Initialize();
    // True once the tables are published. Polled by the waits (once per frame).
    bool InitializationDone();

    // Known from initialisation on; the tables follow when it is done.
    const std::vector<Locale>& AvailableLocales() const { return locales_; }
    // The first locale until something else is selected.
    const Locale& SelectedLocale() const { return locales_[selected_]; }
    // `locale` must be one of AvailableLocales() (compared by code); others are refused.
    bool SetSelectedLocale(const Locale& locale);

    // Entry of the selected locale, else English, else the key itself. Before initialisation is
    // done the key is returned (with a warning: callers are meant to wait).
    std::string GetString(const std::string& table, const std::string& key);
    // Sprite name by the same rule, but empty instead of the key.
    std::string GetSprite(const std::string& table, const std::string& key);

private:
    using Tables = std::map<std::string, std::map<std::string, std::string>>;
    struct Loaded {
        std::vector<Tables> strings;  // per locale, in locales_ order
        std::vector<Tables> sprites;
        std::vector<std::string> problems;  // logged on the main thread when published
    };
    void Publish();
    static const std::string* Find(const Tables& t, const std::string& table, const std::string& key);

    ReadStart start_;
    std::vector<Locale> locales_;
    size_t selected_ = 0;
    bool started_ = false;
    bool done_ = false;
    long startFrame_ = 0;
    std::thread worker_;
    std::atomic<bool> workerFinished_{false};
    std::unique_ptr<Loaded> staged_;  // written by the worker, read after workerFinished_
    Loaded live_;
};
