/*
 * Drives the level selection through taps, drags, wheel and key events on a headless world and
 * checks the block list, the arrows, the locks and the small pictures. A test prepares a save, and
 * Open writes it, launches the game and enters by a difficulty button, so everything checked has
 * come through the real start-up. What the player does is then read back from three places: the
 * nodes of the scene, the shared state, and the recorded clicks and vibrations. Node pointers from
 * Blocks hold only until the list is rebuilt, so the tests ask for them again after an arrow tap.
 */
#include <gtest/gtest.h>

#include "localization/LocalizationManager.h"
#include "menus/LevelsChange.h"
#include "menus/MenuScene.h"
#include "menus/ScrollArea.h"
#include "model/SceneIndex.h"
#include "platform/LineRenderer.h"

using namespace menus_test;

namespace {
struct LevelSelectionTest : MenuScene {
    // The level selection reached as a player does, for `level`.
    void Open(Level level, nlohmann::json save = FreshSave(0)) {
        // The save must be on disk before the launch, because the start-up reads it and a later
        // return to the main menu does not.
        WriteSave(save);
        LaunchPastOnboarding();
        const char* button = level == Level::Easy ? "EasyButton" : level == Level::Medium ? "MediumButton" : "HardButton";
        TapAndLoad(button);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(world.ActiveSceneIndex(), SceneIndex::LevelSelection);
    }
    Node* Content() const { return world.SceneRoot()->Find("Content"); }
    std::vector<Node*> Blocks() const {
        std::vector<Node*> out;
        // Blocks already marked for destruction can still hang under Content after a rebuild.
        // Counting them would mix the old list with the new one.
        for (Node* n : Content()->Children())
            if (!n->DestroyPending()) out.push_back(n);
        return out;
    }
    // Both marks are found by position: child 0 is the number label with the passed mark as its
    // first child, and child 1 is the lock. Reordering the block template breaks these helpers.
    static bool PassedMark(Node* block) { return block->Child(0)->Child(0)->ActiveSelf(); }
    static bool LockMark(Node* block) { return block->Child(1)->ActiveSelf(); }
    ScrollArea* Scroll() const { return world.SceneRoot()->Find("BlocksList")->GetComponent<ScrollArea>(); }
};
}  // namespace

TEST_F(LevelSelectionTest, BlocksAreNumberedFromOneWithPassedMarksExactlyOnPassedLevels) {
    auto save = FreshSave(0);
    // The save counts levels from zero, so 0, 6 and 49 are the blocks named 1, 7 and 50. Entry 1
    // of passedLevels is the medium difficulty.
    for (int i : {0, 6, 49}) save["passedLevels"][1]["levels"][i] = true;
    Open(Level::Medium, save);
    auto blocks = Blocks();
    ASSERT_EQ(blocks.size(), 50u);
    for (size_t i = 0; i < blocks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(blocks[i]->Name(), std::to_string(i + 1));
        EXPECT_EQ(blocks[i]->Child(0)->GetComponent<TextLabel>()->Text(), std::to_string(i + 1));
        EXPECT_EQ(PassedMark(blocks[i]), i == 0 || i == 6 || i == 49);
        EXPECT_FALSE(LockMark(blocks[i])) << "every level is open with the default limit";
    }
}

TEST_F(LevelSelectionTest, AStoredLimitLocksTheLevelsAboveIt) {
    auto save = FreshSave(0);
    // The limit is the zero-based index of the last open level. With 4, indexes 0 to 4 (levels 1
    // to 5) are open and level 6 is the first locked one.
    save["blockedLevelsIndex"] = {4, 1000, 1000};
    Open(Level::Easy, save);
    auto blocks = Blocks();
    for (size_t i = 0; i < blocks.size(); ++i) EXPECT_EQ(LockMark(blocks[i]), i >= 5) << i;

    // Entering the scene has already clicked and vibrated, so the counts are taken here and only
    // the difference is checked.
    const int clicks = audio->Count(kClick), buzz = Vibrations();
    TapAndLoad("7");
    EXPECT_EQ(world.ActiveSceneIndex(), SceneIndex::LevelSelection) << "a locked level only clicks";
    EXPECT_EQ(audio->Count(kClick), clicks + 1);
    EXPECT_EQ(Vibrations(), buzz + 1);

    // Level 5 has index 4, exactly the limit, so it is the last one that still opens.
    TapAndLoad("5");
    EXPECT_EQ(world.ActiveSceneIndex(), SceneIndex::GameField);
    EXPECT_EQ(state->levelDrawing.easy, 5);
    EXPECT_EQ(state->currentCollectionIndexes[0], 5);
}

TEST_F(LevelSelectionTest, TheArrowsStopAtBothEndsButStillClickAndRebuild) {
    Open(Level::Hard);
    // Kept only to compare addresses; after the rebuild this pointer must not be followed.
    Node* first = Blocks().front();
    const int clicks = audio->Count(kClick), buzz = Vibrations();
    Tap("LevelNextArrow");
    Frames(1);
    EXPECT_EQ(state->level, Level::Hard);
    EXPECT_EQ(audio->Count(kClick), clicks + 1);
    EXPECT_EQ(Vibrations(), buzz + 1);
    EXPECT_EQ(Blocks().size(), 117u);
    EXPECT_NE(Blocks().front(), first) << "the same blocks are made again";
    EXPECT_EQ(Label("LevelTitle")->Text(), "Hard");

    // From Hard the first tap gives Medium, the second Easy, and the third has nowhere to go. With
    // the earlier tap on the other arrow that makes four clicks.
    Tap("LevelPrevArrow");
    Tap("LevelPrevArrow");
    Tap("LevelPrevArrow");
    Frames(1);
    EXPECT_EQ(state->level, Level::Easy);
    EXPECT_EQ(Blocks().size(), 30u);
    EXPECT_EQ(Label("LevelTitle")->Text(), "Easy");
    EXPECT_EQ(audio->Count(kClick), clicks + 4);
}

TEST_F(LevelSelectionTest, TheDifficultyChosenHereIsTheOneShownAfterTheGameField) {
    Open(Level::Easy);
    // The arrow moves from Easy to Medium, so the level tapped next must land in the medium slot
    // although the scene was entered by the easy button.
    Tap("LevelNextArrow");
    TapAndLoad("3");
    ASSERT_EQ(world.ActiveSceneIndex(), SceneIndex::GameField);
    EXPECT_EQ(state->levelDrawing.medium, 3);
    world.LoadScene(SceneIndex::LevelSelection);  // the game field's way back
    Frames(3);
    EXPECT_EQ(Label("LevelTitle")->Text(), "Medium");
    EXPECT_EQ(Blocks().size(), 50u);
}

TEST_F(LevelSelectionTest, TheListHangsUnderTheControlsAndScrollsByDragAndWheel) {
    Open(Level::Hard);
    Node* list = world.SceneRoot()->Find("BlocksList");
    Node* controls = world.SceneRoot()->Find("Controls");
    EXPECT_FLOAT_EQ(list->Position().y, controls->GetWorldCorners()[0].y);
    ASSERT_GT(Scroll()->MaxOffset(), 0) << "117 blocks are taller than the screen";

    // A drag that starts on a block scrolls the list and opens nothing.
    Node* block = Active("12");
    // The point is fixed before the drag, since the block moves away with the list. The drag makes
    // eight moves of 50 pixels each.
    const Vector2 at = world.ScreenPointOf(block);
    Drag(at, at + Vector2{0, 400}, 8);
    Frames(1);
    EXPECT_EQ(world.ActiveSceneIndex(), SceneIndex::LevelSelection);
    EXPECT_GT(Scroll()->Offset(), 100);

    Frames(120);  // the glide settles
    // Read only once the list is at rest; leftover motion would otherwise be mixed into the effect
    // of the wheel.
    const float before = Scroll()->Offset();
    Wheel(world.ScreenPointOf(list), 1);  // wheel up: back towards the first blocks
    EXPECT_LT(Scroll()->Offset(), before);
    // Far more wheel steps than the list needs, to run into the limit. It also brings the last row
    // into view for the tap on 117.
    for (int i = 0; i < 40; ++i) Wheel(world.ScreenPointOf(list), -1);
    EXPECT_FLOAT_EQ(Scroll()->Offset(), Scroll()->MaxOffset()) << "never past the last row";

    // A plain tap still opens its level.
    TapAndLoad("117");
    EXPECT_EQ(world.ActiveSceneIndex(), SceneIndex::GameField);
    EXPECT_EQ(state->levelDrawing.hard, 117);
}

TEST_F(LevelSelectionTest, ALanguageChangeRefreshesTheCaptionFromTheLevelsTable) {
    Open(Level::Medium);
    LocalizationManager::SetLanguage("uk");
    Frames(2);
    EXPECT_EQ(Label("LevelTitle")->Text(), LocalizationManager::GetLocalizedString("Levels", "levelMedium"));
    // Guards the comparison above, which would also hold if the lookup still gave the English
    // word.
    EXPECT_NE(Label("LevelTitle")->Text(), "Medium");
    EXPECT_TRUE(Log::Contains("LevelChange Language Handler"));
}

TEST_F(LevelSelectionTest, BackReturnsToTheMainMenuByButtonAndByKey) {
    Open(Level::Easy);
    TapAndLoad("BackButton");
    EXPECT_EQ(world.ActiveSceneIndex(), SceneIndex::MainMenu);
    // Enters a second time so that the key is tried from the same scene as the button.
    TapAndLoad("EasyButton");
    Key(Key::Back);
    Frames(2);
    EXPECT_EQ(world.ActiveSceneIndex(), SceneIndex::MainMenu);
}

TEST_F(LevelSelectionTest, AMissingBlockTemplateIsLoggedAndLeavesTheListEmpty) {
    Open(Level::Easy);
    auto* levels = world.SceneRoot()->Find("LevelSelection")->GetComponent<LevelsChange>();
    levels->blockTemplate = nullptr;
    // Open has already made 30 blocks, so an empty list afterwards shows that the old ones are
    // cleared even when no new ones can be made.
    levels->BlocksFilling(30);
    Frames(1);
    EXPECT_TRUE(Log::Contains("PARENT IS NULL"));
    EXPECT_TRUE(Blocks().empty());
    EXPECT_TRUE(levels->blocks.empty());
}

TEST_F(LevelSelectionTest, OnlyPicturesInTheCollectionAreShownTheOthersStayNumbers) {
    auto save = FreshSave(0);
    // Level 2 was passed but taken out of the collection again: a number, like a new level.
    for (int i : {0, 1, 5}) save["passedLevels"][0]["levels"][i] = true;
    // The collection stores level numbers from one, while passedLevels is indexed from zero.
    // Passed indexes 0, 1 and 5 are levels 1, 2 and 6; of these only 1 and 6 are in the
    // collection.
    save["collectionsModif"][0]["collections"] = {6, 1};
    Open(Level::Easy, save);
    auto blocks = Blocks();
    ASSERT_EQ(blocks.size(), 30u);
    struct Case { int number; size_t lines; };
    // Levels 1 and 6 expect the line counts of their pictures, 2 is passed but not collected, and
    // 3 was never passed.
    for (const Case& c : {Case{1, 3}, Case{2, 0}, Case{3, 0}, Case{6, 6}}) {
        SCOPED_TRACE(c.number);
        Node* block = blocks[static_cast<size_t>(c.number - 1)];
        Node* picture = block->Find("Picture");
        ASSERT_TRUE(picture);
        size_t lines = 0;
        for (Node* n : picture->Children()) lines += n->GetComponent<LineRenderer>() != nullptr;
        EXPECT_EQ(lines, c.lines);
        auto* number = block->Child(0)->GetComponent<TextLabel>();
        EXPECT_EQ(number->Text(), std::to_string(c.number)) << "the number stays";
        // Works both ways: a block with a picture must use the special number size, and a block
        // without one must not.
        EXPECT_EQ(number->FontSize() == LevelsChange::kDrawnNumberSize, c.lines > 0);
    }
    // The picture is the level's own, drawn inside its block.
    Node* first = blocks[0];
    for (Node* n : first->Find("Picture")->Children())
        for (Vector3 p : n->GetComponent<LineRenderer>()->Points()) {
            // Points are measured from the middle of the block, so half its size is the furthest
            // they may reach on either side.
            EXPECT_LT(std::abs(p.x), first->Size().x / 2);
            EXPECT_LT(std::abs(p.y), first->Size().y / 2);
        }
}
