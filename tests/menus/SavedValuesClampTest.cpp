// Values out of range in a save file (edited by hand, or damaged) are replaced at load by the
// nearest valid one with a warning, so no screen computes with them: an unlock limit of -1 no
// longer locks every level, one of 2147483647 no longer overflows into locking them, and
// collection entries that name no picture, or one twice, are left out.
#include <gtest/gtest.h>

#include <climits>

#include "menus/MenuScene.h"

using namespace menus_test;

namespace {
struct SavedValuesClampTest : MenuScene {
    bool Warned(const std::string& part) const {
        for (const auto& e : Log::Recent())
            if (e.level == LogLevel::Warning && e.text.find(part) != std::string::npos) return true;
        return false;
    }
};
}  // namespace

TEST_F(SavedValuesClampTest, UnlockLimitsOutOfRangeOpenTheLevelsTheyShould) {
    struct Case {
        std::int64_t stored;
        std::int32_t loaded;
        const char* level;  // a level that must open
    };
    for (const Case& c : {Case{-1, 0, "1"}, Case{INT_MIN, 0, "1"}, Case{INT_MAX, 1000, "30"}}) {
        SCOPED_TRACE(c.stored);
        TearDown();
        SetUp();
        auto save = FreshSave(0);
        save["blockedLevelsIndex"] = {c.stored, 1000, 1000};
        WriteSave(save);
        LaunchPastOnboarding();
        EXPECT_EQ(state->blockedLevelsIndex[0], c.loaded);
        EXPECT_TRUE(Warned("blockedLevelsIndex of Easy")) << "the replacement is logged";
        TapAndLoad("EasyButton");
        ASSERT_EQ(world.ActiveSceneIndex(), 1);
        TapAndLoad(c.level);
        EXPECT_EQ(world.ActiveSceneIndex(), 2) << "level " << c.level << " is locked";
        // The way on from the last open level stays within the difficulty.
        state->LevelDrawingIncrement(Level::Easy);
        EXPECT_LE(state->levelDrawing.easy, 30);
    }
}

TEST_F(SavedValuesClampTest, CollectionEntriesThatNameNoPictureAreLeftOut) {
    auto save = FreshSave(0);
    save["collectionsModif"][0]["collections"] = {0, -5, 31, 3, 3, 7, INT_MAX};
    save["passedLevels"][0]["levels"][2] = true;
    save["passedLevels"][0]["levels"][6] = true;
    save["language"] = 99;
    WriteSave(save);
    LaunchPastOnboarding();
    EXPECT_EQ(state->collectionsModif[0].collections, (std::vector<std::int32_t>{3, 7}));
    EXPECT_EQ(state->language, Languages::English);
    EXPECT_TRUE(Warned("collection entry 31 of Easy left out"));
    // The collection shows the two pictures.
    state->collectionLevel = Level::Easy;
    Tap("MenuButton");
    Seconds(0.3f);
    TapAndLoad("CollectionButton");
    EXPECT_EQ(world.ActiveSceneIndex(), 3);
}
