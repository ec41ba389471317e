/*
 * Tests the progress bar without the drawing engine, whose counting is replayed by hand. Start
 * prepares the picture and runs a frame, in which the bar takes over the line total and clears the
 * shared counter. DrawLine then raises the line event, on which the bar resizes its fill and, once
 * the share is high enough, reports completion, resets the line index and saves the result.
 */
#include <gtest/gtest.h>

#include "drawing/FieldEventManager.h"
#include "scene/ProgressIndicator.h"
#include "SceneTestKit.h"

namespace {
using scene_test::Picture;

struct ProgressIndicatorTest : scene_test::SceneFixture {
    ProgressIndicator* bar = nullptr;
    Node* fill = nullptr;
    int completions = 0;

    void SetUp() override {
        SceneFixture::SetUp();
        // Subscribed through a member, so the lifetime the event is given ends with the fixture
        // that the lambda points to.
        FieldEventManager::OnAllFiguresPassed.Subscribe(&probe_, [this] { ++completions; });
    }
    // The bar as the game scene has it, over a picture that is already loaded.
    void Start(int lines) {
        // The state is filled before the bar is added, because the bar takes its total from the
        // loaded picture.
        state->currentComposition = Picture(lines);
        state->level = Level::Easy;
        state->levelDrawing[Level::Easy] = 7;
        state->currentCollectionIndexes[0] = 7;
        // Thirty flags, one per level, all open, so a single changed entry stands out.
        state->passedLevels[0].levels.assign(30, false);
        Node* parent = world.SceneRoot()->AddChild("ProgressBar");
        parent->SetSize({600, 40});
        fill = parent->AddChild("Fill");
        // With the pivot on the left edge, a growing width extends the fill to the right.
        fill->SetPivot({0, 0.5f});
        fill->SetSize({0, 40});
        bar = parent->AddComponent<ProgressIndicator>();
        bar->mask = fill;
        bar->parent = parent;
        Progress::Instance()->ProgressCountIncrement();  // left over from an earlier picture
        Frame();
    }
    // What the drawing engine does when it counts a line.
    void DrawLine() {
        // The counter goes up before the event is raised, since the bar reads it in the handler;
        // the other way round the fill would lag one line behind.
        Progress::Instance()->ProgressCountIncrement();
        state->LinePassedIndexIncrement();
        FieldEventManager::SendOnLinePassed();
    }
    struct Probe {
        LifeToken life;
        std::weak_ptr<const void> Life() const { return life.Weak(); }
    } probe_;
};
}  // namespace

TEST_F(ProgressIndicatorTest, FourLinesFillAQuarterEachAndCompleteWithTheLast) {
    Start(4);
    EXPECT_EQ(Progress::Instance()->MaxProgressCount(), 4);
    EXPECT_EQ(Progress::Instance()->ProgressCount(), 0) << "the start clears the counter";
    EXPECT_FLOAT_EQ(bar->maxWidth, 600);
    // 600 units over four lines make 150 a line.
    const float expected[] = {150, 300, 450, 600};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(completions, 0) << "no completion before line " << i + 1;
        DrawLine();
        EXPECT_FLOAT_EQ(fill->Width(), expected[i]);
        EXPECT_FLOAT_EQ(fill->Height(), 40) << "the height stays";
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(state->linePassedIndex(), 0) << "completion resets the line index";
}

TEST_F(ProgressIndicatorTest, LongPicturesCompleteOneLineEarly) {
    Start(120);
    // 118 of 120 is about 0.983, still below the limit.
    for (int i = 0; i < 118; ++i) DrawLine();
    EXPECT_EQ(completions, 0);
    DrawLine();  // 119 of 120
    EXPECT_EQ(completions, 1) << "119 / 120 as a float is above 0.99";
    DrawLine();  // the last line completes again; the collection keeps one entry
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(state->collectionsModif[0].collections, std::vector<int32_t>{7});
}

TEST_F(ProgressIndicatorTest, CompletionSavesTheCollectionAndThePassedFlag) {
    Start(2);
    DrawLine();
    EXPECT_FALSE(std::filesystem::exists(state->jsonSavePath)) << "nothing is saved before completion";
    DrawLine();
    const auto saved = Saved();
    EXPECT_EQ(saved["collectionsModif"][0]["collections"], nlohmann::json::array({7}));
    EXPECT_EQ(saved["passedLevels"][0]["levels"][6], true) << "level 7 is entry 6";
    EXPECT_EQ(saved["passedLevels"][0]["levels"][5], false);
    EXPECT_EQ(saved["passedLevels"][0]["levels"].size(), 30u);
}

TEST_F(ProgressIndicatorTest, AResetToZeroEmptiesTheBarWithoutCompleting) {
    Start(3);
    DrawLine();
    DrawLine();
    // Clears the counter but not the line index, so the event arrives with a share of 0 / 3, which
    // must shrink the fill to nothing.
    Progress::Instance()->ProgressCountClear();
    FieldEventManager::SendOnLinePassed();  // the next level start raises it with a count of 0
    EXPECT_FLOAT_EQ(fill->Width(), 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(ProgressIndicatorTest, APictureWithoutLinesNeverCompletes) {
    Start(0);
    // One line over a total of zero would divide to infinity, so a zero total has to be handled
    // before the width and the completion check.
    DrawLine();  // the counter runs on without a total
    EXPECT_FLOAT_EQ(fill->Width(), 0) << "no NaN or infinite width";
    EXPECT_EQ(completions, 0);
}
