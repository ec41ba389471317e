// Saves written by builds with another number of difficulties load: a shorter per-difficulty
// array leaves the missing difficulties at their defaults, a longer one keeps the entries this
// build does not know and writes them back unchanged, as it does keys it does not read; every
// file written says its format's version.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/CompositionsLoader.h"
#include "model/Difficulties.h"
#include "model/SavedStateFixture.h"

namespace {
struct SaveCompatibilityTest : SavedStateFixture {
    // The level counts are set before PassedLevelsFill, in the order of a real start. The lists
    // made here are the defaults that remain when a file has no entry for a difficulty.
    void SetUp() override {
        SavedStateFixture::SetUp();
        state->maxLevelDrawing = {DifficultyOf(Level::Easy).levelCount, DifficultyOf(Level::Medium).levelCount,
                                  DifficultyOf(Level::Hard).levelCount};
        state->PassedLevelsFill();
    }
    void Store(const nlohmann::json& j) { data.Write("saveload_1.json", j.dump(2)); }
};

// Collections({{1, 2}, {5}}) gives [{"collections": [1, 2]}, {"collections": [5]}]; the position
// in the outer array is the difficulty.
nlohmann::json Collections(std::initializer_list<std::vector<int>> lists) {
    nlohmann::json a = nlohmann::json::array();
    for (const auto& l : lists) a.push_back({{"collections", l}});
    return a;
}
// Within a list the position is the level counted from 0, so Medium's fifth level is the entry at
// index 4.
nlohmann::json Passed(std::initializer_list<std::vector<bool>> lists) {
    nlohmann::json a = nlohmann::json::array();
    for (const auto& l : lists) a.push_back({{"levels", l}});
    return a;
}
}  // namespace

TEST_F(SaveCompatibilityTest, TwoThreeAndFourDifficultiesLoadAndNothingIsLost) {
    struct Case {
        const char* what;
        nlohmann::json file;
        std::vector<int> hardCollection;    // what Hard holds after loading
        size_t hardPassed;                  // length of Hard's passed list after loading
        std::int32_t hardOpen;
    };
    // Collections count pictures from 1 and passed lists from 0, so picture 9 of Hard goes with a
    // true at index 8. The first file says nothing about Hard: its collection stays empty, its
    // passed list keeps the full level count and its open index stays 1000. The other two store
    // nine entries for Hard, and the list then has 9, not the full count.
    const std::vector<Case> cases{
        {"two difficulties",
         {{"language", 1},
          {"collectionsModif", Collections({{1, 2}, {5}})},
          {"passedLevels", Passed({{true, true}, {false, false, false, false, true}})},
          {"blockedLevelsIndex", {4, 1000}}},
         {}, static_cast<size_t>(DifficultyOf(Level::Hard).levelCount), 1000},
        {"three difficulties, written before the version key",
         {{"language", 1},
          {"collectionsModif", Collections({{1, 2}, {5}, {9}})},
          {"passedLevels", Passed({{true, true}, {false, false, false, false, true}, {false, false, false, false, false, false, false, false, true}})},
          {"blockedLevelsIndex", {4, 1000, 1000}}},
         {9}, 9, 1000},
        {"four difficulties, from a newer build",
         {{"language", 1},
          {"collectionsModif", Collections({{1, 2}, {5}, {9}, {3, 1}})},
          {"passedLevels", Passed({{true, true}, {false, false, false, false, true}, {false, false, false, false, false, false, false, false, true}, {true, false, true}})},
          {"blockedLevelsIndex", {4, 1000, 1000, 12}},
          {"Voice", true},
          {"version", 3}},
         {9}, 9, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // gtest has already run SetUp once and will run TearDown once at the end, so this order
        // keeps the calls paired while giving each case a fresh state and folder.
        TearDown();
        SetUp();
        Store(c.file);
        ASSERT_TRUE(state->Load());
        EXPECT_EQ(state->language, Languages::Russian);
        EXPECT_EQ(state->collectionsModif[0].collections, (std::vector<std::int32_t>{1, 2}));
        EXPECT_EQ(state->collectionsModif[1].collections, (std::vector<std::int32_t>{5}));
        EXPECT_TRUE(state->PassedLevelsGet(Level::Medium, 4));
        EXPECT_EQ(state->blockedLevelsIndex[0], 4);
        EXPECT_EQ(state->collectionsModif[2].collections, std::vector<std::int32_t>(c.hardCollection.begin(), c.hardCollection.end()));
        EXPECT_EQ(state->passedLevels[2].levels.size(), c.hardPassed);
        EXPECT_EQ(state->blockedLevelsIndex[2], c.hardOpen);

        // A picture more, and the file is written again.
        state->level = Level::Easy;
        // Picture 3 is not yet in Easy's {1, 2}, so adding it changes the file. No Save is called
        // here: adding the picture writes the file itself.
        state->currentCollectionIndexes[0] = 3;
        state->AddCurrentCompositionIndexToCollections();
        const nlohmann::json written = Saved();
        // The last case was loaded from a file of version 3, but what is written carries this
        // build's own number.
        EXPECT_EQ(written["version"], 2);
        EXPECT_EQ(written["collectionsModif"][0]["collections"], (std::vector<int>{1, 2, 3}));
        // A file with two difficulties is written back with three entries, one with four keeps its
        // four. The loop below therefore has work only in the last case, where entry 3 must come
        // back exactly as it was read.
        const size_t entries = std::max<size_t>(3, c.file["collectionsModif"].size());
        for (const char* key : {"collectionsModif", "passedLevels", "blockedLevelsIndex"}) {
            ASSERT_EQ(written[key].size(), entries) << key;
            for (size_t d = 3; d < entries; ++d) EXPECT_EQ(written[key][d], c.file[key][d]) << key << " of difficulty " << d;
        }
        EXPECT_EQ(written.contains("Voice"), c.file.contains("Voice")) << "a key this build does not read stays";
        if (c.file.contains("Voice")) {
            EXPECT_EQ(written["Voice"], true);
        }

        // And a later start reads back exactly what was written.
        const StateManagerData before = state->stateManagerData();
        // This plays a restart: the state is made anew and the text just written is put back as
        // its save file. The copy in before is taken first because SetUp resets the state it is
        // compared with.
        TearDown();
        SetUp();
        data.Write("saveload_1.json", written.dump(2));
        ASSERT_TRUE(state->Load());
        EXPECT_EQ(state->stateManagerData(), before);
    }
}
