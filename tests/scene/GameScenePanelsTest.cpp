/*
 * Opens levels in the full game scene, clicks buttons by node name and checks which panels are
 * active, what the shared state says and which sounds and vibrations were recorded. Opening a
 * level builds the nodes that the lookups go through, so state or files meant to influence the
 * scene are prepared before that call. The leave dialog appears after a delay, so its tests
 * advance the clock before clicking an answer.
 */
#include <gtest/gtest.h>

#include "GameSceneKit.h"
#include "model/SceneIndex.h"
#include "scene/Logger.h"
#include "scene/PointListLoad.h"

namespace {
using scene_test::GameSceneTest;

// Reads an item by child position: child 1 is the swatch, whose child 0 is the drawn mark and
// child 1 the pending mark. An empty result means both are off, the look of the line now being
// drawn. With both on it would be "drawnpending", so comparing with a single word also proves that
// the other mark is off.
std::string Marks(Node* item) {
    Node* s = item->Child(1);
    return std::string(s->Child(0)->ActiveSelf() ? "drawn" : "") + (s->Child(1)->ActiveSelf() ? "pending" : "");
}
}  // namespace

TEST_F(GameSceneTest, ThePointListTicksOffDrawnLinesAndTheToggleFlipsItsFaces) {
    Open(Level::Easy, 3);  // five lines
    auto& items = Action()->pointListLoad->items;
    ASSERT_EQ(items.size(), 5u);
    // Two drawn lines make index 2 the current one, hence two ticks, one item without a mark and
    // two pending items below.
    DrawLines(2);
    Click("PointListButton");
    ASSERT_NE(Active("PointListPanel"), nullptr);
    EXPECT_NE(Active("Dimmed"), nullptr);
    // The toggle is a pair of nodes of which one is active at a time, so the second click has to
    // name the mirrored one.
    EXPECT_EQ(Active("PointListButton"), nullptr);
    EXPECT_NE(Active("PointListButtonMirrored"), nullptr);
    EXPECT_EQ(Marks(items[0].Get()), "drawn");
    EXPECT_EQ(Marks(items[1].Get()), "drawn");
    EXPECT_EQ(Marks(items[2].Get()), "");
    EXPECT_EQ(Marks(items[3].Get()), "pending");
    EXPECT_EQ(Marks(items[4].Get()), "pending");
    // The expected text comes from PointLabel itself, so this checks that the right point reaches
    // the right label; the format is covered by the point list tests.
    const auto& first = state->currentComposition[0].lines[0];
    EXPECT_EQ(items[0]->Child(0)->Child(0)->GetComponent<TextLabel>()->Text(),
              PointListLoad::PointLabel(first.nameA, first.pointA));

    Click("PointListButtonMirrored");
    EXPECT_EQ(Active("PointListPanel"), nullptr) << "twice: hidden again";
    EXPECT_EQ(Active("Dimmed"), nullptr);
    EXPECT_NE(Active("PointListButton"), nullptr) << "with the plain face";
    EXPECT_EQ(Active("PointListButtonMirrored"), nullptr);
}

TEST_F(GameSceneTest, HardSetsTheCollectionDifficultyAndItsLabelsCarryMinusSigns) {
    Open(Level::Hard, 1);
    EXPECT_EQ(state->collectionLevel, Level::Hard);
    EXPECT_EQ(Active("DifficultyCaption")->GetComponent<TextLabel>()->Text(), "Hard");
    // One minus sign anywhere is enough. Holders 0 and 2 are the two point labels with the swatch
    // between them; "(−" finds a negative x and "; −" a negative y. The sign is the typographic
    // minus, so a search for a plain hyphen would not match.
    bool negative = false;
    for (auto& item : Action()->pointListLoad->items)
        for (size_t holder : {0u, 2u})
            negative |= item->Child(holder)->Child(0)->GetComponent<TextLabel>()->Text().find("(−") != std::string::npos ||
                        item->Child(holder)->Child(0)->GetComponent<TextLabel>()->Text().find("; −") != std::string::npos;
    EXPECT_TRUE(negative) << "a Hard picture uses the negative quadrants";
}

TEST_F(GameSceneTest, BackBeforeAnyLineLeavesAtOnceWithoutTheQuestion) {
    Open(Level::Easy, 1);
    Click("BackButton");
    EXPECT_EQ(audio->Count("button_click"), 1);
    EXPECT_EQ(vibration->Count("ShortVibrate"), 3) << "show, leave and hide each tap the phone";
    // No frames are run between the click and this check, so the frame that Click runs must
    // already end with the scene change.
    EXPECT_EQ(world->ActiveSceneIndex(), SceneIndex::LevelSelection);
    EXPECT_FALSE(state->menuLevelLeave.Visible());
}

TEST_F(GameSceneTest, BackAfterALineAsksFirstAndBothAnswersWork) {
    Open(Level::Easy, 1);
    DrawLines(1);
    Click("BackButton");
    EXPECT_TRUE(state->menuLevelLeave.Visible());
    EXPECT_EQ(Active("BackButton"), nullptr);
    EXPECT_EQ(Active("LeavePanel"), nullptr) << "the dialog comes 0.1 s later";
    // Passes the 0.1 s delay with a little to spare.
    Seconds(0.15f);
    ASSERT_NE(Active("LevelLeaveMenu"), nullptr);
    EXPECT_NE(Active("LeaveDimmed"), nullptr);
    // Full size, against the 0.001 scale that a hidden panel has.
    EXPECT_FLOAT_EQ(Active("LeavePanel")->LocalScale().x, 1);
    EXPECT_EQ(Active("LevelLeaveMenu")->Find("Title")->GetComponent<TextLabel>()->Text(), "Leave the level?");

    Click("LeaveNoButton");
    EXPECT_EQ(Active("LevelLeaveMenu"), nullptr);
    EXPECT_EQ(Active("LeaveDimmed"), nullptr);
    EXPECT_FALSE(state->menuLevelLeave.Visible());
    EXPECT_NE(Active("BackButton"), nullptr) << "staying brings the back button back";
    EXPECT_EQ(world->ActiveSceneIndex(), SceneIndex::GameField);
    EXPECT_EQ(ProgressCount(), 1) << "the drawing is kept";

    // Answering no closed the dialog, so the delay runs again and the wait is repeated before yes
    // can be clicked.
    Click("BackButton");
    Seconds(0.15f);
    Click("LeaveYesButton");
    EXPECT_EQ(world->ActiveSceneIndex(), SceneIndex::LevelSelection);
}

TEST_F(GameSceneTest, ClosingTheSettingsPanelClosesTheLeaveDialog) {
    Open(Level::Easy, 1);
    DrawLines(1);
    Click("BackButton");
    Seconds(0.15f);
    ASSERT_NE(Active("LevelLeaveMenu"), nullptr);
    // Raised directly, without a settings panel being open; the dialog has to react to the event
    // alone.
    FieldEventManager::SendOnMenuPanelClose();
    Frames(1);
    EXPECT_EQ(Active("LevelLeaveMenu"), nullptr);
    EXPECT_EQ(Active("LeaveDimmed"), nullptr);
    EXPECT_FALSE(state->menuLevelLeave.Visible());
    EXPECT_EQ(world->ActiveSceneIndex(), SceneIndex::GameField);
    EXPECT_NE(Active("BackButton"), nullptr) << "the way off the level is back";
}

TEST_F(GameSceneTest, TheLogOverlayIsInitialisedAndTogglesWithF12) {
    Open(Level::Easy, 1);
    Logger* logger = state->logger.Get();
    ASSERT_NE(logger, nullptr);
    EXPECT_TRUE(logger->Initialized());
    EXPECT_EQ(Active("LogPanel"), nullptr);
    // Logged while the panel is still hidden; the text must be there once F12 opens it.
    Log::Info("a line for the panel");
    InputEvent f12{};
    f12.type = InputEvent::Type::Key;
    f12.key = Key::F12;
    world->RunFrame(1.0f / 60, {f12}, nullptr);
    ASSERT_NE(Active("LogPanel"), nullptr);
    bool shown = false;
    // Scans the lines instead of expecting a position, since other messages may have been logged
    // too.
    for (auto& line : logger->lines) shown |= line->Text() == "a line for the panel";
    EXPECT_TRUE(shown);
    Click("PointListButton");
    EXPECT_NE(Active("PointListPanel"), nullptr) << "the panel lets taps through to the game";
    world->RunFrame(1.0f / 60, {f12}, nullptr);
    EXPECT_EQ(Active("LogPanel"), nullptr);
}

TEST_F(GameSceneTest, ADialogLeftOpenAcrossALoadIsFoundOpen) {
    // Set before the scene exists, so the new scene has to take the dialog's state from the flag
    // as it is built.
    state->menuLevelLeave.Show();
    Open(Level::Easy, 1);
    EXPECT_NE(world->SceneRoot()->Find("LevelLeaveMenu"), nullptr);
    EXPECT_TRUE(world->SceneRoot()->Find("LeavePanel")->ActiveSelf()) << "left as laid out";
    state->menuLevelLeave.Hide();
    Open(Level::Easy, 1);
    // Find also returns inactive nodes, which Active does not, so the hidden panel can still be
    // inspected.
    EXPECT_FALSE(world->SceneRoot()->Find("LeavePanel")->ActiveSelf());
    EXPECT_FLOAT_EQ(world->SceneRoot()->Find("LeavePanel")->LocalScale().x, 0.001f);
}

TEST_F(GameSceneTest, ADamagedLevelFileStopsTheStartButLeavesAWayBack) {
    scene_test::ResourceOverlay overlay;
    const std::string file = overlay.root.Path() + "/PointSourceJsons/Easy/gc_level4.json";
    // Removing the entry first makes the stream create a new file; writing through an entry that
    // links to a real resource would change that resource.
    std::filesystem::remove(file);
    // The JSON breaks off inside the points array, after a task has begun, so a loader that kept
    // partial results would leave a figure behind. The temporary stream closes at the end of the
    // statement, which puts the text on disk before Open reads it.
    std::ofstream(file) << "{\"tasks\": [ {\"color\": \"red\", \"points\": [";
    Open(Level::Easy, 4);
    EXPECT_TRUE(state->currentComposition.empty()) << "nothing half loaded";
    EXPECT_TRUE(Action()->pointListLoad->items.empty());
    bool logged = false;
    // Both conditions must hold for the same entry: an error that names the file.
    for (auto& e : Log::Recent()) logged |= e.level == LogLevel::Error && e.text.find("gc_level4") != std::string::npos;
    EXPECT_TRUE(logged);
    Seconds(1);
    Click("PopupCloseButton");  // the popup says why
    Click("BackButton");
    EXPECT_EQ(world->ActiveSceneIndex(), SceneIndex::LevelSelection) << "nothing drawn: straight back to the level selection";
}
