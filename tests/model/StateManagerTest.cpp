/*
 * Exercises the StateManager's rules one at a time: starting values, switches, per-difficulty
 * counters, level locks, collections and passed flags, and then the line counter of Progress.
 * Tests set public fields directly, call one method and compare both the memory state and the save
 * file. The fixture gives each test a reset state and an empty folder, so text in the save file
 * can only come from a save made during that test. Per-difficulty lists are indexed 0, 1, 2 for
 * easy, medium and hard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/BasicTypesConverter.h"
#include "model/Difficulties.h"
#include "model/Progress.h"
#include "model/SavedStateFixture.h"
#include "model/StateManager.h"
#include "model/TempFolder.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace {
struct StateManagerTest : SavedStateFixture {};
}  // namespace

TEST_F(StateManagerTest, FreshStateHoldsTheInitialValues) {
    EXPECT_TRUE(state->menuSound());
    EXPECT_TRUE(state->menuVibration());
    EXPECT_TRUE(state->menuMusic());
    EXPECT_EQ(state->language, Languages::English);
    EXPECT_EQ(state->level, Level::Easy);
    EXPECT_EQ(state->collectionLevel, Level::Easy);
    EXPECT_EQ(state->blockedLevelsIndex, (std::vector<std::int32_t>{1000, 1000, 1000}));
    EXPECT_EQ(state->maxLevelDrawing, LevelDrawing{});
    EXPECT_EQ(state->levelDrawing, LevelDrawing{});
    EXPECT_EQ(state->currentCollectionIndexes, (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_TRUE(state->IsPointerAllow());
    EXPECT_EQ(state->pointerCoord, Vector2(4, 1));
    EXPECT_EQ(state->FiguresCount(), 0);
    EXPECT_EQ(state->linePassedIndex(), 0);
    EXPECT_FALSE(state->GetWasLozalozationInitialize());
    EXPECT_FALSE(state->wasRun || state->isApplicationPause || state->wasOnBoardingStarted);
    EXPECT_FALSE(state->menuCommon.Visible() || state->menuSettings.Visible() || state->menuGameLeave.Visible() ||
                 state->menuLevelLeave.Visible() || state->menuLanguages.Visible());
    for (const DifficultyRow& row : Difficulties::All()) {
        const Level d = row.level;
        EXPECT_TRUE(state->passedLevels[LevelIndex(d)].levels.empty());
        EXPECT_TRUE(state->collectionsModif[LevelIndex(d)].collections.empty());
    }
    EXPECT_FALSE(state->soundPlayer);
    EXPECT_FALSE(state->logger);
}

TEST_F(StateManagerTest, SwitchesFlipAndReturnTheNewValueWithoutSaving) {
    // The sound starts switched on, so the first flip returns false and the second returns true
    // again.
    EXPECT_FALSE(state->SwitchSound());
    EXPECT_TRUE(state->SwitchSound());
    EXPECT_FALSE(state->SwitchVibration());
    EXPECT_FALSE(state->SwitchMusic());
    // Reading a file that does not exist gives an empty string, so a size of zero here means that
    // nothing was saved.
    EXPECT_FALSE(TempFolder::ReadAll(state->jsonSavePath).size()) << "switching does not save";
    state->LinePassedIndexIncrement();
    state->LinePassedIndexIncrement();
    EXPECT_EQ(state->linePassedIndex(), 2);
    state->LinePassedIndexReset();
    EXPECT_EQ(state->linePassedIndex(), 0);
}

TEST_F(StateManagerTest, LevelDrawingIndexerReachesOneFieldPerDifficulty) {
    LevelDrawing d{1, 2, 3};
    EXPECT_EQ(d[Level::Easy], 1);
    EXPECT_EQ(d[Level::Medium], 2);
    EXPECT_EQ(d[Level::Hard], 3);
    EXPECT_EQ(d[static_cast<Level>(-1)], 1) << "a negative value reaches easy";
    d[Level::Medium] = 9;
    EXPECT_EQ(d, (LevelDrawing{1, 9, 3}));
    // Rows past the shipped three have their own counters, zero until written.
    const LevelDrawing& readOnly = d;
    // Reading through the const reference covers the read-only indexer, which has to answer zero
    // for a slot that was never written.
    EXPECT_EQ(readOnly[static_cast<Level>(4)], 0);
    d[static_cast<Level>(4)] = 6;
    EXPECT_EQ(d[static_cast<Level>(4)], 6);
    EXPECT_EQ(d[static_cast<Level>(3)], 0);
    // The extra slot takes part in the comparison: with 6 stored in row 4 the value differs from
    // one whose three named fields are the same.
    EXPECT_NE(d, (LevelDrawing{1, 9, 3}));
    d[static_cast<Level>(4)] = 0;
    EXPECT_EQ(d, (LevelDrawing{1, 9, 3})) << "a slot set back to zero compares as never written";
    EXPECT_EQ(BasicTypesConverter::ToInt(true), 1);
    EXPECT_EQ(BasicTypesConverter::ToInt(false), 0);
    EXPECT_TRUE(BasicTypesConverter::ToBool(-3));
    EXPECT_FALSE(BasicTypesConverter::ToBool(0));
}

TEST_F(StateManagerTest, FillAppendsOneFalseFlagPerLevel) {
    // Three different counts, so that a list filled with another difficulty's count would show up.
    state->maxLevelDrawing = {30, 50, 117};
    state->PassedLevelsFill();
    EXPECT_EQ(state->passedLevels[0].levels, std::vector<bool>(30, false));
    EXPECT_EQ(state->passedLevels[1].levels, std::vector<bool>(50, false));
    EXPECT_EQ(state->passedLevels[2].levels, std::vector<bool>(117, false));
}

TEST_F(StateManagerTest, LevelDrawingIncrementStopsAtTheLastLevelAndAtALock) {
    struct Case {
        int max, blocked, from, to;
    };
    // The counter goes up by one but not past the smaller of max and blocked + 1. With max 30 and
    // blocked 4 the limit is 5, so 4 becomes 5 and 5 stays; with blocked 0 the limit is 1. With
    // blocked 1000 only max counts, so 29 becomes 30 and 30 stays.
    const std::vector<Case> cases{
        {30, 1000, 29, 30}, {30, 1000, 30, 30}, {30, 1000, 0, 1},  // the ends
        {30, 4, 4, 5},      {30, 4, 5, 5},                        // last open level is 5
        {30, 0, 0, 1},      {30, 0, 1, 1},
    };
    for (const auto& c : cases) {
        state->maxLevelDrawing = {c.max, 50, 117};
        state->blockedLevelsIndex = {c.blocked, 1000, 1000};
        // The sevens belong to the other two difficulties and must come through unchanged.
        state->levelDrawing = {c.from, 7, 7};
        state->LevelDrawingIncrement(Level::Easy);
        EXPECT_EQ(state->levelDrawing, (LevelDrawing{c.to, 7, 7})) << c.max << " " << c.blocked << " " << c.from;
    }
}

TEST_F(StateManagerTest, NearSquareScreensAreBelowRatioOnePointSix) {
    // The ratio is the long side over the short one, and the limit itself does not count as near:
    // 1600 / 1000 is exactly 1.6 and gives false, 1599 / 1000 is 1.599 and gives true. The
    // fixture's TearDown puts the screen size back.
    const std::vector<std::pair<Vector2, bool>> cases{
        {{1080, 1920}, false}, {{1536, 2048}, true}, {{1000, 1600}, false}, {{1000, 1599}, true}, {{768, 1024}, true},
    };
    for (const auto& [size, near] : cases) {
        Device::SetScreenSize(size);
        EXPECT_EQ(state->IsDisplayRatioNearQuad(), near) << size.x << "x" << size.y;
    }
}

TEST_F(StateManagerTest, CollectionKeepsEachLevelOnceButSavesEveryTime) {
    state->level = Level::Medium;
    state->currentCollectionIndexes[1] = 7;
    state->AddCurrentCompositionIndexToCollections();
    ASSERT_NE(SavedText().find("7"), std::string::npos);
    // Deleting the file between steps makes each later check independent: any text found
    // afterwards must come from a new save, not from the one before.
    std::filesystem::remove(state->jsonSavePath);
    state->AddCurrentCompositionIndexToCollections();
    EXPECT_EQ(state->collectionsModif[1].collections, std::vector<std::int32_t>{7});
    EXPECT_FALSE(SavedText().empty()) << "offering a level already there saves again";

    // Adding goes by the level being played, removing by the level chosen for the collection
    // screen, so this second field has to be set as well before the removal can reach the same
    // list.
    state->collectionLevel = Level::Medium;
    std::filesystem::remove(state->jsonSavePath);
    state->RemoveLastCollection();
    EXPECT_TRUE(state->collectionsModif[1].collections.empty());
    EXPECT_FALSE(SavedText().empty());
    std::filesystem::remove(state->jsonSavePath);
    state->RemoveLastCollection();
    EXPECT_TRUE(SavedText().empty()) << "removing from an empty collection neither changes nor saves";
}

TEST_F(StateManagerTest, PassedFlagsOutsideAShortListReadFalseAndExtendOnWrite) {
    state->level = Level::Easy;
    // Ten flags stand for a stored list shorter than the number of levels, so index 29 lies well
    // past its end.
    state->passedLevels[0].levels = std::vector<bool>(10, false);
    EXPECT_FALSE(state->PassedLevelsGet(Level::Easy, 29)) << "past the end of a short stored list";
    EXPECT_FALSE(state->PassedLevelsGet(Level::Easy, -1));

    // Indexes count from zero. Writing index 29 into a list of 10 grows it to 30 entries, where 10
    // to 28 are filled with false and only 29 is true.
    state->PassedLevelsSet(29, true);  // level 30
    ASSERT_EQ(state->passedLevels[0].levels.size(), 30u);
    EXPECT_TRUE(state->PassedLevelsGet(Level::Easy, 29));
    EXPECT_FALSE(state->PassedLevelsGet(Level::Easy, 28)) << "the gap is filled with false";
    EXPECT_NE(SavedText().find("true"), std::string::npos) << "setting a flag saves";

    std::filesystem::remove(state->jsonSavePath);
    // A negative index must neither resize the list nor touch the file, which was deleted just
    // above so that a save would be noticed.
    state->PassedLevelsSet(-1, true);
    EXPECT_EQ(state->passedLevels[0].levels.size(), 30u);
    EXPECT_TRUE(SavedText().empty()) << "a negative index writes nothing";
    EXPECT_FALSE(state->PassedLevelsGet(Level::Medium, 0)) << "an empty list reads false";
}

TEST_F(StateManagerTest, FiguresOfTheCurrentComposition) {
    state->currentComposition = {{ColorIndex::Blue, {}}, {ColorIndex::Green, {}}};
    EXPECT_EQ(state->FiguresCount(), 2);
    // Figures are counted from zero, so index 1 is the second, green one.
    EXPECT_EQ(state->GetFigure(1).colorIndex, ColorIndex::Green);
}

TEST_F(StateManagerTest, ProgressCountsLinesAndWrapsPastTheTotal) {
    Progress* progress = world.SceneRoot()->AddChild("progress")->AddComponent<Progress>();
    Line l{};
    // The total is the number of lines, not of figures. Three figures with one line each give 3;
    // further down, 4 + 1 lines in two figures give 5.
    progress->LoadProgressCount({{ColorIndex::Red, {l}}, {ColorIndex::Red, {l}}, {ColorIndex::Red, {l}}});
    EXPECT_EQ(progress->MaxProgressCount(), 3);
    EXPECT_EQ(progress->ProgressCount(), 0);
    std::vector<int> seen;
    // One increment more than the total, to reach the wrap: the count runs 1, 2, 3 and then
    // returns to 0.
    for (int i = 0; i < 4; ++i) {
        progress->ProgressCountIncrement();
        seen.push_back(progress->ProgressCount());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0})) << "incrementing from 3 of 3 gives 0";
    progress->LoadProgressCount({{ColorIndex::Red, {l, l, l, l}}, {ColorIndex::Red, {l}}});
    EXPECT_EQ(progress->MaxProgressCount(), 5) << "a figure with four lines counts four";
    EXPECT_EQ(progress->ProgressCount(), 0) << "loading leaves the drawn count alone";
    progress->ProgressCountIncrement();
    progress->ProgressCountClear();
    EXPECT_EQ(progress->ProgressCount(), 0);

    // An empty composition leaves no total to wrap at, so ten increments from the cleared count
    // arrive at 10.
    progress->LoadProgressCount({});
    for (int i = 0; i < 10; ++i) progress->ProgressCountIncrement();
    EXPECT_EQ(progress->ProgressCount(), 10) << "with no composition it counts without limit";
}
