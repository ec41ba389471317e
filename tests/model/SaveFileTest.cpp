/*
 * Tests the life of the save file on a real temporary folder: first start, saving, loading,
 * damaged files and a full disk. A test goes through the steps of a start, setting the path and
 * level counts and filling the passed lists, and then calls Save or Load on the shared
 * StateManager and compares its state or the text on disk. A restart is played by assigning a new
 * StateManager over the old one and going through the start again. Loading also switches the
 * language, which is seen through a listener and, after some frames, through the selected locale.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/CompositionsLoader.h"
#include "model/Difficulties.h"
#include "localization/LanguagesLoader.h"
#include "localization/LocalizationManager.h"
#include "model/SaveFile.h"
#include "model/StateManager.h"
#include "model/TempFolder.h"
#include "platform/Device.h"
#include "platform/FullDisk.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/TablesReading.h"

namespace fs = std::filesystem;

namespace {
// Being a component gives the subscription an owner in the scene; the counter is raised by the
// callback made in SetUp.
struct Listener : ComponentT<Listener> {
    int calls = 0;
};

struct SaveFileTest : ::testing::Test {
    World world;
    TempFolder data;
    // The one instance of the process, shared by all tests. Assigning a new StateManager through
    // this pointer resets the contents while the pointer stays good.
    StateManager* state = StateManager::GetInstance();
    Listener* listener = nullptr;

    // State, locale tables and data path are global, so they are set anew here and a test does not
    // depend on which one ran before. The data path has to point to the temporary folder before
    // anything is saved.
    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearRecent();
        *state = StateManager{};
        localization_test::FreshTables();
        Device::SetPersistentDataPath(data.Path());
        listener = world.SceneRoot()->AddChild("listener")->AddComponent<Listener>();
        LocalizationManager::OnLanguageChanged.Subscribe(listener, [this] { ++listener->calls; });
    }
    // Runs before the members are destroyed, so the device no longer points to the temporary
    // folder when that goes away.
    void TearDown() override {
        *state = StateManager{};
        localization_test::FreshTables();
        Device::SetPersistentDataPath("");
        Log::SetQuiet(false);
    }
    // The main menu's first start up to reading the save file.
    void StartUp() {
        state->jsonSavePath = data.Path() + "/saveload_1.json";
        // The counts must be in place before PassedLevelsFill, which gives each difficulty a list
        // of that length, 30 for Easy and 117 for Hard. Load then overwrites what the file holds,
        // and these lists remain for the rest.
        state->maxLevelDrawing = {DifficultyOf(Level::Easy).levelCount, DifficultyOf(Level::Medium).levelCount,
                                  DifficultyOf(Level::Hard).levelCount};
        state->PassedLevelsFill();
    }
    // Call this before reading SelectedLocaleCode, as the language switch needs frames to finish.
    // A failed ASSERT in here leaves this helper only, and the test goes on.
    void FramesUntilLocalized() {
        for (int i = 0; i < 3; ++i) world.RunFrame(1.0f / 60, {}, nullptr);
        ASSERT_TRUE(LocalizationManager::InitializationDone());
    }
    std::string SavePath() const { return data.File("saveload_1.json"); }
    // Returns the text as stored and not parsed JSON, so layout and a byte-order mark can be
    // checked too.
    std::string Saved() const { return TempFolder::ReadAll(SavePath()); }
};

std::string Fixture(const std::string& name) { return TempFolder::ReadAll(GRIDPAPER_TEST_DATA "/save/" + name); }
}  // namespace

TEST_F(SaveFileTest, FirstStartInRussianWritesExactlyTheExpectedFile) {
    auto* loader = world.SceneRoot()->AddChild("loader")->AddComponent<CompositionsLoader>();
    // Unlike StartUp, this test takes the path from SaveFilePath and the level counts from the
    // loader, so both are covered by the comparison with the stored file.
    state->jsonSavePath = StateManager::SaveFilePath();
    loader->GetMaxLevelsDrawing();
    state->PassedLevelsFill();
    ASSERT_FALSE(StateManager::SaveFileExists());
    state->wasRun = true;
    // Language detection on a device set to Russian.
    LocalizationManager::SetLanguage("ru");
    // The selected locale and the language in the state are set separately; the one in the state
    // is what Save writes.
    state->language = Languages::Russian;
    ASSERT_TRUE(state->Save());

    const std::string text = Saved();
    // The first-start file as it always was, with the format's version added at the end.
    std::string expected = Fixture("first_start_ru.json");
    // The insertion below relies on this ending. Two characters from the end is the place between
    // the last value and the line break, so the comma follows the value and "version" gets its own
    // line before the brace.
    ASSERT_EQ(expected.substr(expected.size() - 2), "\n}");
    expected.insert(expected.size() - 2, ",\n  \"version\": 2");
    EXPECT_EQ(text, expected);
    EXPECT_EQ(text.substr(0, 1), "{") << "no byte-order mark";
    std::vector<std::string> left;
    for (auto& e : fs::directory_iterator(data.Path())) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"saveload_1.json"}) << "no temporary file stays behind";

    FramesUntilLocalized();
    EXPECT_EQ(LocalizationManager::SelectedLocaleCode(), "ru");
}

// The values are chosen to differ from the defaults, so one that was not written or not read shows
// up in the comparison.
TEST_F(SaveFileTest, RoundTripRestoresThePersistedState) {
    StartUp();
    state->language = Languages::Ukrainian;
    state->SwitchMusic();
    state->collectionsModif[1].collections = {7, 3, 250};  // 250 is beyond Medium's count
    state->passedLevels[1].levels[6] = true;
    state->passedLevels[2].levels = {true, false};
    state->blockedLevelsIndex = {4, -1, 1000};
    ASSERT_TRUE(state->Save());
    // What names no picture, or would lock level 1, is replaced when it is read back.
    StateManagerData saved = state->stateManagerData();
    // The expected state differs from the saved one in two places: picture 250 is dropped from
    // Medium's collection, and the open index -1 becomes 0, which keeps level 1 open.
    saved.collectionsModif[1].collections = {7, 3};
    saved.blockedLevelsIndex = {4, 0, 1000};

    *state = StateManager{};  // a new process
    StartUp();
    ASSERT_TRUE(state->Load());
    EXPECT_EQ(state->stateManagerData(), saved);
    EXPECT_FALSE(state->menuMusic());
    EXPECT_TRUE(state->menuSound() && state->menuVibration());
    EXPECT_EQ(state->passedLevels[2].levels.size(), 2u) << "a short stored list is not extended";
    EXPECT_EQ(state->jsonSavePath, SavePath());
}

TEST_F(SaveFileTest, LoadingTwiceGivesTheSameStateAndSwitchesTheLanguageEachTime) {
    StartUp();
    state->language = Languages::Ukrainian;
    state->collectionsModif[0].collections = {1, 2};
    ASSERT_TRUE(state->Save());
    *state = StateManager{};
    StartUp();
    ASSERT_TRUE(state->Load());
    const StateManagerData once = state->stateManagerData();
    // The second Load runs on a state that is already filled. Were lists appended instead of
    // replaced, Easy's collection would become {1, 2, 1, 2} and its passed list would grow beyond
    // 30.
    ASSERT_TRUE(state->Load());
    EXPECT_EQ(state->stateManagerData(), once) << "nothing is appended twice";
    EXPECT_EQ(state->passedLevels[0].levels.size(), 30u);
    FramesUntilLocalized();
    // One call for each Load, although the second one selects the language that is already set.
    EXPECT_EQ(listener->calls, 2);
    EXPECT_EQ(LocalizationManager::SelectedLocaleCode(), "uk");
}

TEST_F(SaveFileTest, StoredLanguageNumbersSelectTheirLocale) {
    // 5 and -1 belong to no language; both load without failing and end as English, in the state
    // as well as in the locale.
    const std::vector<std::tuple<int, Languages, std::string>> cases{
        {0, Languages::English, "en"}, {1, Languages::Russian, "ru"},
        {2, Languages::Ukrainian, "uk"}, {5, Languages::English, "en"}, {-1, Languages::English, "en"},
    };
    for (const auto& [stored, language, code] : cases) {
        *state = StateManager{};
        StartUp();
        // Start from another locale so each case shows a real switch.
        LocalizationManager::SetLanguge(code == "uk" ? "ru" : "uk");
        data.Write("saveload_1.json", "{\"language\": " + std::to_string(stored) + "}");
        ASSERT_TRUE(state->Load());
        EXPECT_EQ(state->language, language) << stored;
        FramesUntilLocalized();
        EXPECT_EQ(LocalizationManager::SelectedLocaleCode(), code) << stored;
    }
}

TEST_F(SaveFileTest, MissingKeysKeepTheCurrentValues) {
    StartUp();
    // The text begins with a UTF-8 byte-order mark and has a key the state does not know, and
    // neither makes it a damaged file. Of the three passedLevels entries only the second has
    // "levels": it replaces Medium's list with a single true, while Easy keeps its 30 and Hard its
    // 117.
    data.Write("saveload_1.json",
               "\xEF\xBB\xBF{ \"menuMusic\" : false, \"unknown\": [1, {}],\n"
               " \"passedLevels\": [{}, {\"levels\": [true]}, {\"other\": 1}] }");
    ASSERT_TRUE(state->Load());
    EXPECT_FALSE(state->menuMusic());
    EXPECT_TRUE(state->menuSound() && state->menuVibration());
    EXPECT_EQ(state->language, Languages::English);
    EXPECT_EQ(state->blockedLevelsIndex, (std::vector<std::int32_t>{1000, 1000, 1000}));
    EXPECT_EQ(state->passedLevels[0].levels, std::vector<bool>(30, false));
    EXPECT_EQ(state->passedLevels[1].levels, std::vector<bool>{true});
    EXPECT_EQ(state->passedLevels[2].levels.size(), 117u);
    EXPECT_TRUE(SaveFile::Exists(SavePath())) << "a readable file stays where it is";
}

TEST_F(SaveFileTest, DamagedFilesAreSetAsideAndTheGameStartsAfresh) {
    // These range from text that is no JSON to valid JSON with a wrong type deep inside.
    // 4294967296 is 2 to the power of 32, one more than 32 bits can hold, and cut down to them it
    // would read as 0, English. 1e400 is too large for a double.
    const std::vector<std::string> damaged{
        "",
        "not json at all",
        "{\"language\": 1,",
        "[1, 2, 3]",
        "{\"language\": \"ru\"}",
        "{\"language\": 4294967296}",
        "{\"language\": 1e400}",
        "{\"menuSound\": 1}",
        "{\"menuVibration\": null}",
        "{\"passedLevels\": {\"levels\": [true]}}",
        "{\"passedLevels\": [{\"levels\": [1]}, {}, {}]}",
        "{\"passedLevels\": [{\"levels\": true}, {}, {}]}",
        "{\"passedLevels\": [[], {}, {}]}",
        "{\"collectionsModif\": [{\"collections\": [\"7\"]}, {}, {}]}",
        "{\"collectionsModif\": [{\"collections\": [2.5]}, {}, {}]}",
        "{\"collectionsModif\": {}}",
        "{\"blockedLevelsIndex\": 5}",
        "{\"blockedLevelsIndex\": [1, 2, true]}",
    };
    for (const auto& text : damaged) {
        *state = StateManager{};
        StartUp();
        Log::ClearRecent();
        const StateManagerData before = state->stateManagerData();
        // The folder is emptied for each case so that the file set aside gets the plain ".corrupt"
        // name; with an older one present it would get a number, as the next test shows.
        for (auto& e : fs::directory_iterator(data.Path())) fs::remove(e.path());
        data.Write("saveload_1.json", text);

        EXPECT_FALSE(state->Load()) << text;
        // Equality with the copy taken before loading also covers files whose fault comes after
        // valid parts.
        EXPECT_EQ(state->stateManagerData(), before) << "nothing half applied: " << text;
        EXPECT_FALSE(SaveFile::Exists(SavePath())) << text;
        EXPECT_EQ(TempFolder::ReadAll(SavePath() + ".corrupt"), text) << "the old data is kept: " << text;
        bool warned = false;
        for (const auto& e : Log::Recent())
            warned |= e.level == LogLevel::Warning && e.text.find("saveload_1.json.corrupt") != std::string::npos;
        EXPECT_TRUE(warned) << text;
    }
    world.RunFrame(1.0f / 60, {}, nullptr);
    // The listener has counted through all the cases above, so a single switch in any of them
    // would show here.
    EXPECT_EQ(listener->calls, 0) << "no language switch from a damaged file";
}

// The name is the first free one: ".corrupt" is already there, so the second file goes to
// ".corrupt.1" and the third to ".corrupt.2". Load moves the file away, which is why a new one has
// to be written before each call.
TEST_F(SaveFileTest, AnOlderSetAsideFileIsNeverOverwritten) {
    StartUp();
    data.Write("saveload_1.json.corrupt", "first");
    data.Write("saveload_1.json", "second");
    EXPECT_FALSE(state->Load());
    data.Write("saveload_1.json", "third");
    EXPECT_FALSE(state->Load());
    EXPECT_EQ(TempFolder::ReadAll(SavePath() + ".corrupt"), "first");
    EXPECT_EQ(TempFolder::ReadAll(SavePath() + ".corrupt.1"), "second");
    EXPECT_EQ(TempFolder::ReadAll(SavePath() + ".corrupt.2"), "third");
    // The start sequence then finds no file and saves afresh.
    EXPECT_TRUE(state->Save());
    EXPECT_TRUE(state->Load());
}

TEST_F(SaveFileTest, AFailedWriteKeepsTheOldFileAndTheStateAndTheNextSaveWritesItAll) {
    StartUp();
    ASSERT_TRUE(state->Save());
    const std::string good = Saved();

    state->SwitchSound();
    // Held by a pointer so that the limit can be lifted in the middle of the test by destroying
    // the object.
    auto full = std::make_unique<FullDisk>(40);  // the disk fills up part-way
    Log::ClearRecent();
    EXPECT_FALSE(state->Save());
    EXPECT_EQ(Saved(), good) << "the old save is neither truncated nor emptied";
    EXPECT_FALSE(state->menuSound()) << "memory stays as it is";
    EXPECT_FALSE(Log::Recent().empty());
    // The error must be the last thing logged and must carry the system's own reason, which the
    // next check looks for.
    EXPECT_EQ(Log::Recent().back().level, LogLevel::Error);
    EXPECT_NE(Log::Recent().back().text.find("No space left"), std::string::npos) << Log::Recent().back().text;
    size_t files = 0;
    // Each regular file adds 1, so the total is 1 when the old save alone is left.
    for (auto& e : fs::directory_iterator(data.Path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1u) << "the temporary file is removed";

    full.reset();
    ASSERT_TRUE(state->Save());
    // Parsing starts from default data, in which the sound is on. The file must therefore really
    // hold the switched-off sound for the two to be equal.
    auto reread = StateManagerData::FromJsonText(Saved(), StateManagerData{}, nullptr);
    ASSERT_TRUE(reread);
    EXPECT_EQ(*reread, state->stateManagerData());

    // A data folder deleted while the game runs is made again, and everything goes there.
    fs::remove_all(data.Path());
    // Save has to create the folder again here, since the whole directory was removed and not just
    // the file.
    ASSERT_TRUE(state->Save());
    reread = StateManagerData::FromJsonText(Saved(), StateManagerData{}, nullptr);
    ASSERT_TRUE(reread);
    EXPECT_EQ(*reread, state->stateManagerData());
    EXPECT_FALSE(state->LastSaveFailed());
    // With an empty path Save returns false, so the path must be set before the first save.
    state->jsonSavePath.clear();
    EXPECT_FALSE(state->Save()) << "no path set yet";
}
