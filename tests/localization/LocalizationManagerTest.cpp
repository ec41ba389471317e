/*
 * Drives LocalizationManager frame by frame and checks language switches, listener calls and
 * look-ups. SetLanguage is deferred: it waits until LocalizationService has its tables and has
 * published them in a later frame, then sets the locale and raises OnLanguageChanged. SetLanguge,
 * GetLocale and the look-ups act at once. The fixture decides when the tables arrive and how many
 * frames pass, and records what each subscriber saw. Service and event are shared between tests,
 * so the tables are renewed before and after each one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "localization/LocalizationManager.h"
#include "localization/LocalizationTablesName.h"
#include "model/TempFolder.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/TablesReading.h"
#include "platform/World.h"
#include "platform/TablesReading.h"

namespace {
// Empty component that serves as the owner of a subscription, so that a listener lives and dies
// with its node.
struct Screen : ComponentT<Screen> {};

struct LocalizationManagerTest : ::testing::Test {
    World world;
    std::vector<std::string> heard;  // "<listener>:<selected code>" per call

    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearRecent();
        localization_test::FreshTables();
    }
    void TearDown() override {
        localization_test::FreshTables();
        Resources::Locate("");
        Log::SetQuiet(false);
    }
    Screen* Listen(Node* parent, const std::string& name) {
        auto* s = parent->AddChild(name)->AddComponent<Screen>();
        // The code is read inside the call, so an entry such as "menu:ru" proves that the locale
        // was set before the listeners ran. The name is captured by value because the callback
        // outlives Listen's argument.
        LocalizationManager::OnLanguageChanged.Subscribe(
            s, [this, name] { heard.push_back(name + ":" + LocalizationManager::SelectedLocaleCode()); });
        return s;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(1.0f / 60, {}, nullptr);
    }
    // The tables come when the test lets them (the fixture's service reads them at once).
    std::optional<localization_test::HeldTables> held;
    void Hold() { held.emplace(); }
    void Release() {
        // Does nothing when the test did not call Hold, as the tables are then read at once.
        if (held) held->Release();
    }
    bool ErrorLogged(const std::string& part) const {
        for (const auto& e : Log::Recent())
            if (e.level == LogLevel::Error && e.text.find(part) != std::string::npos) return true;
        return false;
    }
};
}  // namespace

TEST_F(LocalizationManagerTest, ASwitchWaitsForInitialisationThenRunsEveryLiveListenerOnce) {
    // Hold has to come before Initialize; the other way round the tables would be read at once and
    // there would be nothing to wait for.
    Hold();
    LocalizationService::Instance().Initialize();
    // The persistent root outlives a scene change and the scene root does not, which the second
    // half relies on.
    Listen(world.PersistentRoot(), "menu");
    Listen(world.SceneRoot(), "field");
    LocalizationManager::SetLanguage("ru");
    Frames(5);
    EXPECT_TRUE(heard.empty()) << "nothing changes while the service is still initialising";
    EXPECT_EQ(LocalizationManager::SelectedLocaleCode(), "en");

    Release();
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"menu:ru", "field:ru"})) << "registration order, locale already set";
    Frames(3);
    EXPECT_EQ(heard.size(), 2u) << "once each";

    // The scene's listener goes with its scene; the same code again still raises the event.
    world.RegisterScene(1, [](World&, Node*) {});
    // Replacing the scene destroys "field" and its subscription with it, so "menu" alone is left
    // to answer.
    world.LoadSceneNow(1);
    heard.clear();
    LocalizationManager::SetLanguage("ru");
    Frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"menu:ru"});
}

TEST_F(LocalizationManagerTest, CallsBeforeInitialisationCompleteInCallOrder) {
    Hold();
    LocalizationService::Instance().Initialize();
    Listen(world.SceneRoot(), "screen");
    // "en" is already selected and still raises its event. The waiting calls run one after the
    // other, so the listener sees en and then uk, not uk twice.
    LocalizationManager::SetLanguage("en");
    LocalizationManager::SetLanguage("uk");
    Frames(3);
    EXPECT_TRUE(heard.empty());
    Release();
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"screen:en", "screen:uk"}));
    EXPECT_EQ(LocalizationManager::SelectedLocaleCode(), "uk") << "the last call decides";
}

TEST_F(LocalizationManagerTest, AnUnknownCodeChangesNothingAndIsLogged) {
    Listen(world.SceneRoot(), "screen");
    LocalizationManager::SetLanguage("uk");
    LocalizationManager::SetLanguage("ua");
    Release();
    Frames(2);
    // The rejected "ua" neither raises an event nor undoes the earlier switch.
    EXPECT_EQ(heard, std::vector<std::string>{"screen:uk"});
    EXPECT_EQ(LocalizationManager::SelectedLocaleCode(), "uk");
    EXPECT_TRUE(ErrorLogged("\"ua\""));

    // The synchronous forms fail the same way, without waiting and without an event.
    Log::ClearRecent();
    EXPECT_EQ(LocalizationManager::GetLocale("UK"), nullptr) << "codes compare exactly";
    EXPECT_TRUE(ErrorLogged("\"UK\""));
    LocalizationManager::SetLanguge("xx");
    // Still the single entry from "uk": the failed call raised nothing.
    EXPECT_EQ(heard.size(), 1u);
    LocalizationManager::SetLanguge("ru");
    EXPECT_EQ(heard.back(), "screen:ru") << "SetLanguge switches at once";
}

TEST_F(LocalizationManagerTest, InitialisationIsNeverDoneInTheFrameItStarted) {
    auto& service = LocalizationService::Instance();
    service.Initialize();
    // The tables are read...
    EXPECT_FALSE(LocalizationManager::InitializationDone()) << "...but not published within the same frame";
    Frames(1);
    EXPECT_TRUE(LocalizationManager::InitializationDone());
}

// The game's own reading, on its worker thread: the waits poll once a frame until it is in.
TEST_F(LocalizationManagerTest, TheGameReadsTheTablesOnAWorkerThread) {
    // The plain service has to be in place before Initialize, so that the reading runs on the
    // worker thread.
    LocalizationService::Replace(std::make_unique<LocalizationService>());
    LocalizationService::Instance().Initialize();
    EXPECT_FALSE(LocalizationManager::InitializationDone());
    // The sleep gives the worker time and the frame publishes what it has read. The cap of 5000
    // rounds ends the wait after five seconds or a little more.
    for (int i = 0; i < 5000 && !LocalizationManager::InitializationDone(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames(1);
    }
    ASSERT_TRUE(LocalizationManager::InitializationDone());
    EXPECT_EQ(LocalizationManager::GetLocalizedString(LocalizationTablesName::FIELD_SCENE, "levelEasy"), "Easy");
}

TEST_F(LocalizationManagerTest, LookUpsFallBackToEnglishThenToTheKey) {
    TempFolder root;
    root.Write("PointSourceJsons/.keep", "");
    root.Write("languages.json", *Resources::LoadText("languages.json"));  // the shipped three
    root.Write("localization/en.json",
               R"({"Field scene": {"levelEasy": "Easy", "onlyEnglish": "Only in English"}, "Game Names": {"House": "House"}})");
    // Russian lacks "onlyEnglish", so that key must be answered from en.json; the Ukrainian file
    // below cannot be parsed at all.
    root.Write("localization/ru.json", R"({"Field scene": {"levelEasy": "Легко"}, "Game Names": {"House": "Дом"}})");
    root.Write("localization/uk.json", "{not json");
    root.Write("localization/assets/ru.json", R"({"Banners": {"strip": "banner_ru"}})");
    ASSERT_TRUE(Resources::SetRoot(root.Path()));
    // The root must be set by now, because this switch brings about the initialisation that reads
    // the tables.
    LocalizationManager::SetLanguage("ru");
    Release();
    Frames(1);
    ASSERT_EQ(LocalizationManager::SelectedLocaleCode(), "ru");
    EXPECT_TRUE(ErrorLogged("uk.json")) << "a damaged table file is reported once published";

    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {LocalizationTablesName::FIELD_SCENE, "levelEasy", "Легко"},
        {LocalizationTablesName::FIELD_SCENE, "onlyEnglish", "Only in English"},
        {LocalizationTablesName::FIELD_SCENE, "nowhere", "nowhere"},
        {"No such table", "levelEasy", "levelEasy"},
    };
    for (const auto& [table, key, text] : cases)
        EXPECT_EQ(LocalizationManager::GetLocalizedString(table, key), text) << table << "/" << key;
    // "House" appears only under "Game Names", so the title look-up has to use that table.
    EXPECT_EQ(LocalizationManager::GetLocalizedTaskTitle("House"), "Дом");
    EXPECT_EQ(LocalizationManager::GetLocalizedSprite("Banners", "strip"), "banner_ru");
    // A missing sprite gives an empty string, where a missing text gives its key.
    EXPECT_EQ(LocalizationManager::GetLocalizedSprite("Banners", "none"), "");

    LocalizationManager::SetLanguge("uk");
    EXPECT_EQ(LocalizationManager::GetLocalizedString(LocalizationTablesName::FIELD_SCENE, "levelEasy"), "Easy")
        << "a locale whose tables are missing answers in English";
    // Only Russian has an asset table here, and it is not borrowed for another locale.
    EXPECT_EQ(LocalizationManager::GetLocalizedSprite("Banners", "strip"), "");
}

TEST_F(LocalizationManagerTest, ShippedTablesHoldTheKeysTheCodeLooksUpInEveryLanguage) {
    LocalizationManager::SetLanguage("en");
    Release();
    Frames(1);
    ASSERT_TRUE(LocalizationManager::InitializationDone());
    const std::vector<std::pair<std::string, std::string>> keys{
        {LocalizationTablesName::FIELD_SCENE, "levelEasy"}, {LocalizationTablesName::FIELD_SCENE, "levelMedium"},
        {LocalizationTablesName::FIELD_SCENE, "levelHard"}, {LocalizationTablesName::LEVELS, "levelEasy"},
        {LocalizationTablesName::LEVELS, "levelMedium"},    {LocalizationTablesName::LEVELS, "levelHard"},
        {LocalizationTablesName::MENU_SETTINGS, "Mark coordinates"},
    };
    std::vector<std::string> english;
    // English goes first because its pass fills the list that the other two are compared with by
    // index.
    for (const char* code : {"en", "ru", "uk"}) {
        LocalizationManager::SetLanguge(code);
        // Cleared after the switch, so the empty-log check at the end covers this language's
        // look-ups alone.
        Log::ClearRecent();
        for (size_t i = 0; i < keys.size(); ++i) {
            std::string text = LocalizationManager::GetLocalizedString(keys[i].first, keys[i].second);
            EXPECT_FALSE(text.empty());
            // A missing translation would fall back to the English text, so being equal to it
            // counts as untranslated.
            if (std::string(code) == "en") english.push_back(text);
            else EXPECT_NE(text, english[i]) << code << " " << keys[i].first << "/" << keys[i].second << " is not translated";
        }
        EXPECT_TRUE(Log::Recent().empty()) << code << ": " << (Log::Recent().empty() ? "" : Log::Recent()[0].text);
    }
}
