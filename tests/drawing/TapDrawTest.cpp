// Drawing a line by a tap on one of its ends, on the real field.
#include "drawing/FieldScene.h"

namespace {
struct TapDrawTest : FieldScene {
    // Two lines, so the first one counted is not the picture's end.
    void OpenTwoLines() {
        // Both figures are red, so the helper picks no colour between them. The second starts
        // where the first ends.
        Open(Level::Medium, {F(ColorIndex::Red, {L(2, 3, 7, 3)}), F(ColorIndex::Red, {L(7, 3, 7, 8)})});
        TapGrid(2, 3);
        TapGrid(7, 3);
        // With A and B marked, the engine waits for a press on either end, which is where a tap
        // can draw. A failed assert here leaves only this helper, not the calling test.
        ASSERT_EQ(StateNow(), DrawingSystemState::CickDetectBeforeLineDetecting);
    }
    // Reads the stored grid positions, not the renderer's points, so they compare directly with
    // the tapped nodes. It throws if no line has been started.
    const std::vector<Vector3>& DrawnLine() const { return drawing->lineRenderersWithDiscrete.at(0).positions; }
};
struct TapEnd {
    Vector2 tapped, other;
};
struct TapEitherEnd : TapDrawTest, ::testing::WithParamInterface<TapEnd> {};
}  // namespace

TEST_P(TapEitherEnd, DrawsTheLineAndCountsItAsADragDoes) {
    const TapEnd c = GetParam();
    {
        // This call toggles, and the switch starts off, so one call turns it on.
        state->SwitchTapDraw();
        OpenTwoLines();
        // Taken after the two marking taps, so that only what the drawing tap causes is counted.
        const int clicks = audio->Count("button_click"), passed = linePassed;
        TapGrid(c.tapped.x, c.tapped.y);
        EXPECT_TRUE(drawing->TapDrawRuns());
        Frames(6);
        // Half way the line has grown from the tapped end, not yet reached the other.
        ASSERT_EQ(DrawnLine().size(), 2u);
        EXPECT_EQ(DrawnLine()[0].xy(), c.tapped);
        EXPECT_NE(DrawnLine()[1].xy(), c.other);
        // The line counts when it is complete, not when the tap lands.
        EXPECT_EQ(Progress::Instance()->ProgressCount(), 0);
        // A full duration on top of the six frames already run, so the growth has surely ended.
        Seconds(Drawing::kTapDrawSeconds);
        EXPECT_FALSE(drawing->TapDrawRuns());
        EXPECT_EQ(DrawnLine()[1].xy(), c.other);
        EXPECT_EQ(Progress::Instance()->ProgressCount(), 1);
        EXPECT_EQ(linePassed, passed + 1);
        EXPECT_EQ(audio->Count("button_click"), clicks + 1) << "the line's click";
        EXPECT_EQ(StateNow(), DrawingSystemState::FirstPointDetect) << "the next line asks for its A";
        EXPECT_EQ(drawing->figureIndex, 1);
    }
}

// The first case grows the line from B back to A, the second from A to B.
INSTANTIATE_TEST_SUITE_P(Ends, TapEitherEnd, ::testing::Values(TapEnd{{7, 3}, {2, 3}}, TapEnd{{2, 3}, {7, 3}}));

TEST_F(TapDrawTest, DraggingStillWorksWithTheSwitchOn) {
    state->SwitchTapDraw();
    OpenTwoLines();
    Down(2, 3);
    Move(5, 3);
    Move(7, 3);
    Up(7, 3);
    // The drag has completed the line by the time of the release, so the release on B must not
    // start a tap drawing or count the line again.
    EXPECT_FALSE(drawing->TapDrawRuns());
    EXPECT_EQ(Progress::Instance()->ProgressCount(), 1) << "the drag drew and counted the line";
}

TEST_F(TapDrawTest, WithTheSwitchOffATapDrawsNothing) {
    OpenTwoLines();
    TapGrid(7, 3);
    Seconds(1);
    EXPECT_EQ(Progress::Instance()->ProgressCount(), 0);
    EXPECT_EQ(StateNow(), DrawingSystemState::CickDetectBeforeLineDetecting);
}

TEST_F(TapDrawTest, AQuickClickWithPressAndReleaseInOneFrameDrawsToo) {
    state->SwitchTapDraw();
    OpenTwoLines();
    InputEvent down{}, up{};
    down.type = InputEvent::Type::Down;
    up.type = InputEvent::Type::Up;
    down.position = up.position = Px(7, 3);
    // Send gives each event its own frame; here the press and the release arrive together, so no
    // frame passes with the pointer held down.
    world->RunFrame(1.0f / 60, {down, up}, nullptr);
    Seconds(Drawing::kTapDrawSeconds + 0.1f);
    EXPECT_EQ(Progress::Instance()->ProgressCount(), 1);
}
