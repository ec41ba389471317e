/*
 * Checks how level files become compositions: what is read from a good file, which reason a
 * damaged one gives, and what the loader holds afterwards. Most tests go through a loader
 * component in a small world and read either the test data folder or a temporary folder set as the
 * resource root. One test calls the file reader directly and compares its verdict on plain JSON
 * syntax with that of a general parser. The loader keeps one list of figures and refills it, so a
 * result has to be examined before the next load.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "content/CompositionsLoader.h"
#include "content/LevelFileReader.h"
#include "model/TempFolder.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/World.h"

namespace {
struct CompositionsLoaderTest : ::testing::Test {
    World world;
    CompositionsLoader* loader = nullptr;
    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearRecent();
        *StateManager::GetInstance() = StateManager{};
        ASSERT_TRUE(Resources::SetRoot(GRIDPAPER_TEST_DATA "/levels"));
        loader = world.SceneRoot()->AddChild("loader")->AddComponent<CompositionsLoader>();
    }
    void TearDown() override {
        // The resource root and the quiet flag belong to the process and not to the fixture, so
        // what a test sets would carry over to the next one.
        Resources::Locate("");
        Log::SetQuiet(false);
    }
};

// Takes the coordinates of both points first and their names last, so the expected compositions
// fit on one line per figure.
Line L(float ax, float ay, float bx, float by, std::string a, std::string b) {
    return Line{{ax, ay}, {bx, by}, std::move(a), std::move(b)};
}
}  // namespace

TEST_F(CompositionsLoaderTest, EveryTaskBecomesOneFigureOfOneLineInFileOrder) {
    auto r = loader->LoadLevelFromJSON2(Level::Easy, 1);
    ASSERT_TRUE(r) << r.Message();
    Composition expected{
        {ColorIndex::Yellow, {L(1, 0, 4, 0, "A", "B")}},
        {ColorIndex::Red, {L(4, 0, 2, 3, "B", "C")}},
        {ColorIndex::Violet, {L(2, 3, 1, 0, "C", "A")}},
    };
    EXPECT_EQ(*r, expected);
    EXPECT_EQ(loader->title, "Roof");
    EXPECT_EQ(loader->areaSize, "6x6");

    // Hard keeps negative coordinates as they stand.
    auto hard = loader->LoadLevelFromJSON2(Level::Hard, 117);
    ASSERT_TRUE(hard) << hard.Message();
    EXPECT_EQ(*hard, (Composition{{ColorIndex::Blue, {L(-5, -4, 5, 4, "A", "B")}},
                                  {ColorIndex::Red, {L(-3, 5, 3, -5, "C", "D")}}}));
}

TEST_F(CompositionsLoaderTest, LenientReadingOfKeysColoursAndPoints) {
    // Unknown keys anywhere, keys in any order, a third point, "Red", "purple", no colour, an
    // escaped Cyrillic name: all read as a general JSON reader would.
    auto r = loader->LoadLevelFromJSON2(Level::Easy, 2);
    ASSERT_TRUE(r) << r.Message();
    // Each task keeps its first two points and drops the rest. The escaped name has to come out as
    // UTF-8, two bytes for each of its two letters.
    EXPECT_EQ(*r, (Composition{{ColorIndex::Red, {L(0, 0, 5, 5, "A", "B")}},
                               {ColorIndex::Red, {L(5, 5, 0, 5, "B", "D")}},
                               {ColorIndex::Red, {L(0, 5, 5, 0, "D", "\xD0\x90\xC3\xA9")}}}));

    // An empty task list is a success with no figures, while a file without the tasks key is a
    // failure, as the damaged files below show.
    auto empty = loader->LoadLevelFromJSON2(Level::Easy, 3);
    ASSERT_TRUE(empty) << empty.Message();
    EXPECT_TRUE(empty->empty()) << "an empty task list is an empty composition";
}

TEST_F(CompositionsLoaderTest, LoadsRefillTheSameListAndFailuresKeepIt) {
    auto five = loader->LoadLevelFromJSON2(Level::Medium, 5);
    ASSERT_TRUE(five);
    // The result refers to the loader's own list and is no copy. That is why the size 3 is checked
    // before level 6 is loaded: afterwards the same reference shows the single figure of level 6.
    EXPECT_EQ(&*five, &loader->figures);
    EXPECT_EQ(five->size(), 3u);
    auto six = loader->LoadLevelFromJSON2(Level::Medium, 6);
    ASSERT_TRUE(six);
    EXPECT_EQ(&*six, &loader->figures) << "the same list object, now holding level 6";
    EXPECT_EQ(loader->figures, (Composition{{ColorIndex::Orange, {L(10, 0, 0, 10, "A", "B")}}}));

    // The test data has no level 7, so this load fails before there is any text to read.
    auto missing = loader->LoadLevelFromJSON2(Level::Medium, 7);
    EXPECT_FALSE(missing);
    EXPECT_EQ(loader->figures.size(), 1u) << "a failed load leaves the last good composition";
    // The message is put together from the level, the resource name and the reason, in that order;
    // Resource() and Reason() give the last two parts alone.
    EXPECT_EQ(missing.Message(), "level 7 of Medium could not be loaded: PointSourceJsons/Medium/gc_level7: no such resource");
    EXPECT_TRUE(Log::Contains(missing.Message())) << "the loader logs the failure itself";
}

TEST_F(CompositionsLoaderTest, DamagedLevelFilesFailWithTheResourceAndTheReason) {
    // One row is the whole text of a level file and the reason it must give. Tasks, points, lines
    // and columns are counted from 1 in the reasons: in the third row the closing brace is column
    // 13 and the blank column 14, so the stray word starts at column 15.
    struct Case {
        const char* text;
        const char* reason;  // the start of the reason is enough to tell the cases apart
    };
    const std::vector<Case> cases{
        {"", "not valid JSON: expected a value at line 1, column 1"},
        {"{\"tasks\": [", "not valid JSON"},
        {"{\"tasks\": []} trailing", "not valid JSON: expected the end of the text at line 1, column 15"},
        {"{\"tasks\": [{\"color\": \"red\", \"points\": [{\"x\": 1, \"y\": 2}, {\"x\": 01}]}]}", "not valid JSON"},
        {"{\"title\": \"no tasks\"}", "no \"tasks\" array"},
        {"[1, 2]", "not a JSON object"},
        {"{\"tasks\": {\"color\": \"red\"}}", "\"tasks\" is not an array"},
        {"{\"tasks\": [{\"color\": \"red\", \"points\": [{\"name\": \"A\", \"x\": 1, \"y\": 1}]}]}",
         "task 1 has 1 point, two are needed"},
        {"{\"tasks\": [{\"color\": \"red\"}]}", "task 1 has 0 points, two are needed"},
        {"{\"tasks\": [{\"points\": [{\"x\": 0, \"y\": 0}, {\"x\": 1, \"y\": 1}]}, 7]}", "task 2 is not an object"},
        {"{\"tasks\": [{\"points\": [{\"x\": 0, \"y\": 0}, {\"x\": 1.5, \"y\": 1}]}]}", "task 1, point 2: x is not an integer"},
        {"{\"tasks\": [{\"points\": [{\"x\": \"3\", \"y\": 0}, {\"x\": 1, \"y\": 1}]}]}", "task 1, point 1: x is not an integer"},
        {"{\"tasks\": [{\"points\": [{\"x\": 0, \"y\": 3e0}, {\"x\": 1, \"y\": 1}]}]}", "task 1, point 1: y is not an integer"},
        {"{\"tasks\": [{\"points\": [{\"x\": 0, \"y\": 2147483648}, {\"x\": 1, \"y\": 1}]}]}", "task 1, point 1: y is out of range"},
        {"{\"tasks\": [{\"points\": [{\"x\": 0, \"y\": 0}, {\"x\": -123456789012345678901234567890, \"y\": 1}]}]}",
         "task 1, point 2: x is out of range"},
        {"{\"tasks\": [{\"points\": [{\"x\": 0, \"y\": 0}, {\"x\": 1, \"y\": 1}]}]} \n [", "not valid JSON: expected the end of the text at line 2, column 2"},
        {"{\"tasks\": [], \"x\": \"a\tb\"}", "not valid JSON: expected no control character inside a text at line 1, column 22"},
        {"{\"tasks\": [{\"color\": 3, \"points\": [{\"x\": 0, \"y\": 0}, {\"x\": 1, \"y\": 1}]}]}", "task 1: colour is not a text"},
        // A wrong type early does not hide that the text is not JSON at all further on.
        {"{\"tasks\": 5, \"title\": }", "not valid JSON"},
    };
    for (const auto& c : cases) {
        // A new folder for each row, so no file of an earlier row can be found by mistake.
        TempFolder root;
        root.Write("PointSourceJsons/Hard/gc_level9.json", c.text);
        ASSERT_TRUE(Resources::SetRoot(root.Path()));
        // Puts a known list of one figure in place first. A load that cleared the list before it
        // failed would leave 0 figures, and the size check below would show it.
        loader->figures = Composition{{ColorIndex::Blue, {L(1, 1, 2, 2, "P", "Q")}}};
        auto r = loader->LoadLevelFromJSON2(Level::Hard, 9);
        ASSERT_FALSE(r) << c.text;
        EXPECT_EQ(r.Resource(), "PointSourceJsons/Hard/gc_level9");
        // Searching backwards from position 0 can only match at position 0, so this asks whether
        // the reason starts with the expected words.
        EXPECT_EQ(r.Reason().rfind(c.reason, 0), 0u) << c.text << "\n gave: " << r.Reason();
        EXPECT_EQ(loader->figures.size(), 1u) << "nothing partial is left behind: " << c.text;
        // A good file loads afterwards through the same loader.
        root.Write("PointSourceJsons/Hard/gc_level9.json",
                   "{\"tasks\": [{\"points\": [{\"x\": -1, \"y\": 0}, {\"x\": 1, \"y\": 1}]}]}");
        // The path is the same as in the failed load but the text is new, so the loader must read
        // the file again and must not remember the failure.
        auto good = loader->LoadLevelFromJSON2(Level::Hard, 9);
        ASSERT_TRUE(good) << good.Message();
        EXPECT_EQ(good->at(0).lines.at(0).pointA, Vector2(-1, 0));
    }
}

TEST_F(CompositionsLoaderTest, ReaderAgreesWithAGeneralJsonParserOnValidity) {
    // The level reader must accept exactly the JSON texts a general parser accepts
    // (for texts shaped like level files).
    const std::vector<std::string> texts{
        "{\"tasks\":[]}",
        " \t\r\n{ \"tasks\" : [ ] } \n",
        "\xEF\xBB\xBF{\"tasks\": []}",
        "{\"tasks\": [], \"x\": [true, false, null, -0, 0.5, 1E+2, -1e-2, \"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\ud83d\\ude00\"]}",
        "{\"tasks\": [], \"x\": \"\xD0\x9F\xF0\x9F\x98\x80\"}",
        "{\"tasks\": [], \"x\": \"\xC0\xAF\"}",
        "{\"tasks\": [], \"x\": \"\xED\xA0\x80\"}",
        "{\"tasks\": [], \"x\": \"\\ud83d\"}",
        "{\"tasks\": [], \"x\": \"\\udc00\"}",
        "{\"tasks\": [], \"x\": \"a\tb\"}",
        "{\"tasks\": [], \"x\": \"\\x\"}",
        "{\"tasks\": [], \"x\": 1.}",
        "{\"tasks\": [], \"x\": .5}",
        "{\"tasks\": [], \"x\": +1}",
        "{\"tasks\": [], \"x\": 1e}",
        "{\"tasks\": [], \"x\": tru}",
        "{\"tasks\": [], \"x\": [1,]}",
        "{\"tasks\": [], }",
        "{\"tasks\": [] \"x\": 1}",
        "{'tasks': []}",
        "{\"tasks\": []}}",
        "{\"tasks\": [{\"points\": [{\"x\": 1, \"y\": 2}, {\"x\": 3, \"y\": 4}, {\"q\": [[[{}]]]}]}]}",
        "{\"tasks\": [{\"points\": [{\"x\": 1, \"y\": 2}, {\"x\": 3, \"y\": 4}, {\"q\": [[[{]]]}]}]}",
        // Whole texts of one value, and numbers that are JSON but beyond a double.
        "false6",
        "false",
        "null ",
        " false  ",
        "0E500000000000000000000000000000000005",
        "{\"tasks\": [], \"x\": [0e99999999999999999999, 1]}",
        // Values and keys the game never reads are checked all the same.
        "{\"tasks\": [], \"\\q\": 1}",
        "{\"tasks\": [], \"\\u00e9\": 1}",
        "{\"tasks\": [], \"x\": {\"a\": [nul]}}",
        "{\"tasks\": [], \"x\": {\"a\": [1, {\"b\": 2,}]}}",
        "{\"tasks\": [], \"x\": 123456789012345678901234567890}",
        "{\"tasks\": [{\"points\": [{\"x\": 1, \"y\": 2, \"z\": 1.}, {\"x\": 3, \"y\": 4}]}]}",
        "{\"tasks\": [{\"points\": [{\"x\": 1, \"y\": 2}, {\"x\": 3, \"y\": 4}], \"note\": \"\\ud800\"}]}",
        "{\"tasks\": [{\"points\": [{\"x\": 1, \"y\": 2}, {\"x\": 3, \"y\": 4}]}], \"title\": \"A\"} x",
    };
    for (const auto& t : texts) {
        Composition out;
        std::string title, area, error;
        // The outputs are declared inside the loop, so an error text from the previous entry
        // cannot decide the verdict on this one.
        bool read = LevelFileReader::Read(t, out, title, area, error);
        // A text may be good JSON and still be no level file. For the text false the reader fails
        // with another reason, which counts as good syntax here and agrees with the parser; only a
        // reason starting with "not valid JSON" counts as bad syntax.
        bool syntaxOk = read || error.rfind("not valid JSON", 0) != 0;
        // accept reports a verdict without throwing, so a bad text does not end the loop.
        EXPECT_EQ(syntaxOk, nlohmann::json::accept(t)) << t << "\n reader: " << error;
    }
}

TEST_F(CompositionsLoaderTest, ColourWordsAreExactAndCaseSensitive) {
    // A word must match whole and in lower case. "Blue" with a capital, "blue " with a blank after
    // it and the empty word all fall back to Red, so a misspelt colour cannot be told from a real
    // red.
    const std::vector<std::pair<std::string, ColorIndex>> cases{
        {"red", ColorIndex::Red},       {"orange", ColorIndex::Orange}, {"yellow", ColorIndex::Yellow},
        {"green", ColorIndex::Green},   {"cyan", ColorIndex::Cyan},     {"blue", ColorIndex::Blue},
        {"violet", ColorIndex::Violet}, {"Blue", ColorIndex::Red},      {"purple", ColorIndex::Red},
        {"", ColorIndex::Red},          {"blue ", ColorIndex::Red},
    };
    for (const auto& [word, colour] : cases) EXPECT_EQ(CompositionsLoader::StrToColorIndex(word), colour) << word;
}

TEST_F(CompositionsLoaderTest, GetFilesPublishesTheCountsBeforeReturning) {
    auto* state = StateManager::GetInstance();
    loader->GetMaxLevelsDrawing();
    // The same three counts stand in kDifficulties of the shipped level checks, so a change in the
    // number of levels touches both places.
    EXPECT_EQ(state->maxLevelDrawing, (LevelDrawing{30, 50, 117}));
    // Cleared so that the next check sees what GetFiles wrote and not what the call above left
    // behind.
    state->maxLevelDrawing = {};
    // No frame is run between the start and the check, so the counts have to be set in the part of
    // the routine that runs at once.
    loader->StartRoutine(loader->GetFiles());
    EXPECT_EQ(state->maxLevelDrawing, (LevelDrawing{30, 50, 117}));
    // A resource name has no file ending, although the file on disk ends in .json.
    EXPECT_EQ(CompositionsLoader::ResourceName(Level::Hard, 117), "PointSourceJsons/Hard/gc_level117");
}
