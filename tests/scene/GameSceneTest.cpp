/*
 * Plays pictures to completion and follows what comes after: the progress bar, the two-second
 * wait, the saved file and the Again, Next and Home buttons. The last counted line raises the
 * completion event, writes the save file and turns canvas input off until the congratulation panel
 * opens. What a button then does depends on reachability and on whether an interstitial is ready,
 * so tests set these before clicking. Leaving through Home waits for the advertisement or banner
 * to end, while Again and Next change the level inside the same scene.
 */
#include <gtest/gtest.h>

#include "GameSceneKit.h"
#include "model/SceneIndex.h"
#include "platform/Canvas.h"
#include "platform/LineRenderer.h"
#include "scene/PointListLoad.h"

namespace {
using scene_test::GameSceneTest;

// A subscriber for the completion event. The weak pointer from Life() lets its holder see when the
// counter is gone without keeping it alive, which matters because the event is static while the
// lambda refers to a local variable.
struct Counter {
    LifeToken life;
    std::weak_ptr<const void> Life() const { return life.Weak(); }
    int n = 0;
};

// Looks the node up on each call, so no pointer is kept across a restart or a scene change.
float FillWidth(World& w) { return w.SceneRoot()->Find("ProgressFill")->Width(); }
// The card draws its picture with line renderers, so their number under the card tells how many
// lines are shown.
int CardLines(World& w) {
    std::vector<LineRenderer*> lines;
    w.SceneRoot()->Find("Congratulation")->Find("Card")->GetComponentsInChildren<LineRenderer>(lines, true);
    return static_cast<int>(lines.size());
}
bool CanvasInput(World& w) { return w.SceneRoot()->GetComponentInChildren<Canvas>(true)->inputEnabled; }
}  // namespace

TEST_F(GameSceneTest, FourLinesFillTheBarAndTheCongratulationFollowsTwoSecondsLater) {
    Open(Level::Easy, 2);
    ASSERT_EQ(state->currentComposition.size(), 4u);
    const float track = world->SceneRoot()->Find("ProgressBar")->Width();
    EXPECT_FLOAT_EQ(FillWidth(*world), 0);
    Counter done;
    FieldEventManager::OnAllFiguresPassed.Subscribe(&done, [&] { ++done.n; });
    for (int i = 0; i < 4; ++i) {
        // Checked ahead of each line, so a completion that came one line early would fail here.
        EXPECT_EQ(done.n, 0);
        DrawLineAt(i);
        EXPECT_EQ(ProgressCount(), i + 1) << "line " << i + 1 << " was counted";
        // Each line adds a quarter of the track: after the second one, i is 1 and the fill is
        // track * 2 / 4, half the bar.
        EXPECT_NEAR(FillWidth(*world), track * (i + 1) / 4, 0.01f);
    }
    EXPECT_EQ(done.n, 1) << "completion follows the fourth line";

    // Two seconds with the whole canvas deaf: a tap on the point-list toggle does nothing.
    EXPECT_FALSE(CanvasInput(*world));
    EXPECT_EQ(Active("Congratulation"), nullptr);
    Click("PointListButton");
    EXPECT_EQ(Active("PointListPanel"), nullptr);
    // Still short of the two-second mark; the next half second, with the frame of the click on
    // top, reaches it.
    Seconds(1.5f);
    EXPECT_EQ(Active("Congratulation"), nullptr);
    EXPECT_EQ(audio->Count("congratulation"), 0);
    Seconds(0.5f);
    ASSERT_NE(Active("Congratulation"), nullptr);
    EXPECT_NE(Active("Dimmed"), nullptr);
    // Input has to return together with the panel, or its buttons could not be clicked. The field
    // has a separate gate, the pointer check below, which stays shut.
    EXPECT_TRUE(CanvasInput(*world));
    EXPECT_EQ(audio->Count("congratulation"), 1) << "the fanfare";
    EXPECT_FALSE(state->IsPointerAllow()) << "taps on the field are ignored under the panel";
    EXPECT_EQ(CardLines(*world), 4) << "the finished picture on the card";
    Node* panel = Active("Congratulation");
    EXPECT_EQ(panel->Find("LevelText")->GetComponent<TextLabel>()->Text(), "Level 2");
    EXPECT_EQ(panel->Find("PictureName")->GetComponent<TextLabel>()->Text(), "Square") << "the picture's name under it";
    EXPECT_EQ(panel->Find("Title")->GetComponent<TextLabel>()->Text(), "Well done!");

    // Saved at completion: the collection entry and the passed flag, read back from the file.
    const auto saved = Saved();
    // Index 0 is Easy in both arrays. A collection stores level numbers as they are, while the
    // passed flags count from zero, so level 2 is the value 2 here and entry 1 below.
    EXPECT_EQ(saved["collectionsModif"][0]["collections"], nlohmann::json::array({2}));
    EXPECT_EQ(saved["passedLevels"][0]["levels"][1], true);
    EXPECT_EQ(saved["passedLevels"][0]["levels"][0], false);
}

TEST_F(GameSceneTest, APictureOf120LinesCompletesAfterThe119th) {
    scene_test::ResourceOverlay overlay;
    // Written before Open, which reads the level file.
    overlay.WriteLevel("Medium", 7, 120);
    Open(Level::Medium, 7);
    ASSERT_EQ(Progress::Instance()->MaxProgressCount(), 120);
    Counter done;
    FieldEventManager::OnAllFiguresPassed.Subscribe(&done, [&] { ++done.n; });
    // 118 of 120 is about 0.983, not yet enough to complete. Index 118 below is the 119th line and
    // brings the share to about 0.992.
    DrawLines(118);
    EXPECT_EQ(done.n, 0);
    // No save file may exist before completion.
    EXPECT_FALSE(std::filesystem::exists(state->jsonSavePath));
    DrawLineAt(118);
    EXPECT_EQ(done.n, 1);
    EXPECT_EQ(Saved()["collectionsModif"][1]["collections"], nlohmann::json::array({7}));
    EXPECT_EQ(Saved()["passedLevels"][1]["levels"][6], true);
}

namespace {
// Completes the open picture and waits for the congratulation panel.
void Complete(GameSceneTest& t) {
    t.DrawLines();
    // A failed ASSERT returns from this helper alone, so the calling test carries on with its next
    // statement.
    ASSERT_EQ(t.ProgressCount(), Progress::Instance()->MaxProgressCount()) << "every line was counted";
    // The two-second wait plus a small margin.
    t.Seconds(2.1f);
    ASSERT_NE(t.Active("Congratulation"), nullptr);
}
// The level is the array index, 0 for Easy. A const json does not create missing keys on access,
// so this is for a file that a completion has already written.
std::vector<int> Collection(const nlohmann::json& saved, int level) {
    return saved["collectionsModif"][level]["collections"].get<std::vector<int>>();
}
}  // namespace

TEST_F(GameSceneTest, AgainRestartsTheSameLevelWithAnEmptyBarAndAFreshList) {
    ads->loaded = true;
    Open(Level::Easy, 3);
    Complete(*this);
    // Taken before the click, because Again empties and refills the list. The two counts below are
    // likewise starting values to subtract, as opening and drawing may have added to them.
    const size_t lines = Action()->pointListLoad->items.size();
    const int vibrations = vibration->Count("ShortVibrate");
    const int clicks = audio->Count("button_click");
    Click("AgainButton");
    EXPECT_EQ(ads->shown, 1) << "online: an interstitial with probability 100";
    EXPECT_EQ(Active("Congratulation"), nullptr);
    EXPECT_TRUE(state->IsPointerAllow());
    EXPECT_EQ(state->levelDrawing[Level::Easy], 3);
    EXPECT_FLOAT_EQ(FillWidth(*world), 0) << "the bar is empty again";
    EXPECT_EQ(ProgressCount(), 0);
    Frames(1);
    auto& items = Action()->pointListLoad->items;
    ASSERT_EQ(items.size(), lines) << "the list is rebuilt for the same picture";
    int live = 0;
    // Removed items can stay among the children while their destruction is pending, so a plain
    // child count could be too high. Adding the negated flag counts one for each item that is
    // staying.
    for (Node* c : world->SceneRoot()->Find("PointList")->Children()) live += !c->DestroyPending();
    EXPECT_EQ(live, static_cast<int>(lines)) << "and the old items are gone";
    EXPECT_EQ(vibration->Count("ShortVibrate") - vibrations, 1) << "the button's feedback";
    EXPECT_EQ(audio->Count("button_click") - clicks, 1);
    // The same picture can be drawn again.
    DrawLines();
    // Saving happens at completion, so the file can be read without waiting for the panel.
    EXPECT_EQ(Collection(Saved(), 0), std::vector<int>{3}) << "still one entry per level";
}

TEST_F(GameSceneTest, NextGoesFromLevel12To13AndItsCompletionEntersThirteen) {
    Open(Level::Easy, 12);
    Complete(*this);
    Click("NextButton");
    EXPECT_EQ(state->levelDrawing[Level::Easy], 13);
    // The collection index has to move along with the level number; the two entries checked below
    // show that the second completion was stored under 13.
    EXPECT_EQ(state->currentCollectionIndexes[0], 13);
    EXPECT_EQ(state->currentComposition, scene_test::LoadComposition("PointSourceJsons/Easy/gc_level13"));
    Complete(*this);
    EXPECT_EQ(Collection(Saved(), 0), (std::vector<int>{12, 13}));
    // Level 13 is entry 12.
    EXPECT_EQ(Saved()["passedLevels"][0]["levels"][12], true);
    EXPECT_EQ(Active("Congratulation")->Find("LevelText")->GetComponent<TextLabel>()->Text(), "Level 13");
    EXPECT_EQ(Active("Congratulation")->Find("PictureName")->GetComponent<TextLabel>()->Text(), "Lamp");
}

TEST_F(GameSceneTest, NextOnTheLastLevelPlaysItAgain) {
    Open(Level::Easy, 30);
    Complete(*this);
    Click("NextButton");
    // Nothing follows level 30, so Next keeps the number and clears the progress; completing it
    // again adds no second entry.
    EXPECT_EQ(state->levelDrawing[Level::Easy], 30);
    EXPECT_EQ(ProgressCount(), 0);
    Complete(*this);
    EXPECT_EQ(Collection(Saved(), 0), std::vector<int>{30});
}

TEST_F(GameSceneTest, HomeOnlineWithAReadyInterstitialLeavesWhenTheAdCloses) {
    ads->loaded = true;
    Open(Level::Easy, 1);
    Complete(*this);
    Click("HomeButton");
    EXPECT_EQ(ads->shown, 1);
    // Several frames pass without a scene change, which shows that leaving waits for the closing
    // event and not for time.
    Frames(5);
    EXPECT_EQ(world->ActiveSceneIndex(), SceneIndex::GameField) << "the advertisement is on screen";
    ads->ON_INTERSTITIAL_CLOSED.Raise();
    Frames(1);
    EXPECT_EQ(world->ActiveSceneIndex(), SceneIndex::LevelSelection);
    // The game scene once and the level selection once.
    EXPECT_EQ(world->ScenesLoaded(), 2);
}

TEST_F(GameSceneTest, HomeAfterAFailedInterstitialStillLeaves) {
    ads->loaded = true;
    Open(Level::Easy, 1);
    Complete(*this);
    Click("HomeButton");
    // A failed advertisement must release the player just as a closed one does, otherwise Home
    // would wait for good.
    ads->ON_INTERSTITIAL_FAILED.Raise();
    Frames(1);
    EXPECT_EQ(world->ActiveSceneIndex(), SceneIndex::LevelSelection);
    EXPECT_TRUE(Log::Contains("Interstitial AD failed!"));
}

TEST_F(GameSceneTest, HomeOnlineWithoutAReadyInterstitialLeavesAtOnce) {
    ads->loaded = false;
    Open(Level::Easy, 1);
    Complete(*this);
    Click("HomeButton");
    EXPECT_EQ(ads->shown, 0);
    EXPECT_EQ(world->ActiveSceneIndex(), SceneIndex::LevelSelection) << "loaded at the end of the frame of the tap";
    EXPECT_GE(ads->prepared, 1) << "and the next interstitial is being loaded";
}

TEST_F(GameSceneTest, AnAdAfterTheNextButtonDoesNotMoveThePlayer) {
    ads->loaded = true;
    Open(Level::Easy, 1);
    Complete(*this);
    Click("NextButton");
    EXPECT_EQ(ads->shown, 1);
    ads->ON_INTERSTITIAL_CLOSED.Raise();
    Frames(3);
    EXPECT_EQ(world->ActiveSceneIndex(), SceneIndex::GameField);
    // Next swaps the picture inside the running scene, and the closing event, which leaves the
    // level after Home, must not do so here.
    EXPECT_EQ(world->ScenesLoaded(), 1);
    EXPECT_EQ(state->levelDrawing[Level::Easy], 2);
}

TEST_F(GameSceneTest, OfflineAgainAndNextShowAPromotionBannerInsteadOfAnAd) {
    // Zero stands for no network, which puts the buttons on the banner path.
    Device::SetReachabilityOverride(0);
    ads->loaded = true;  // even with an ad at hand: offline means no ad
    Open(Level::Easy, 1);
    Complete(*this);
    Click("AgainButton");
    EXPECT_EQ(ads->shown, 0);
    ASSERT_NE(Active("Banner"), nullptr) << "the promotion card is up, over the fresh level";
    EXPECT_EQ(Active("Congratulation"), nullptr);
    Image* picture = Active("BannerPicture")->GetComponent<Image>();
    EXPECT_FALSE(picture->Sprite().empty());
    Click("BannerCloseButton");
    EXPECT_EQ(Active("Banner"), nullptr);
    EXPECT_EQ(world->ActiveSceneIndex(), SceneIndex::GameField) << "closing it after again stays on the level";

    // Again kept level 1, so this completes it a second time and Next leads to 2.
    Complete(*this);
    Click("NextButton");
    EXPECT_NE(Active("Banner"), nullptr);
    EXPECT_EQ(state->levelDrawing[Level::Easy], 2);
}

TEST_F(GameSceneTest, HomeOfflineShowsTheBannerAndLeavesOnceItIsClosed) {
    Device::SetReachabilityOverride(0);
    Open(Level::Easy, 1);
    Complete(*this);
    Click("HomeButton");
    ASSERT_NE(Active("Banner"), nullptr);
    // Long enough to show that the banner does not give way by itself.
    Seconds(1);
    EXPECT_EQ(world->ActiveSceneIndex(), SceneIndex::GameField) << "waiting for the close button";
    Click("BannerCloseButton");
    Frames(2);
    EXPECT_EQ(world->ActiveSceneIndex(), SceneIndex::LevelSelection);
}
