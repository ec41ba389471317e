/*
 * Plays the two looping hints of the field, the hand that slides along a line and the pulse of a
 * label, and samples their transforms as time is stepped. Each fixture shortens the animation
 * times so that the checks can fall inside a known phase. Both hints are started and stopped by
 * direct calls, and the hand can also be hidden by an event on FieldEventManager. The tests care
 * most about what is left after a stop: the hand shrinks to nothing, while a pulsing element keeps
 * the scale it had.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drawing/FieldEventManager.h"
#include "layouts/FieldWidgetsLayout.h"
#include "layouts/UiBuilder.h"
#include "platform/TextLabel.h"
#include "widgets/AnimateElements.h"
#include "widgets/HandPointerAnimate.h"
#include "WidgetScene.h"

namespace {
struct HandHintTest : WidgetScene {
    HandPointerAnimate* hand = nullptr;
    TextLabel* writeLine = nullptr;
    TextLabel* prompt = nullptr;
    Node* handNode = nullptr;
    const std::array<Vector3, 2> line{Vector3{-1, 0, 0}, Vector3{2, 1.5f, 0}};

    void SetUp() override {
        WidgetScene::SetUp();
        writeLine = ui::Text(canvas, "WriteLine", "Slide", 40, {400, 60});
        prompt = ui::Text(canvas, "Prompt", "Tap point A(1; 2)", 40, {400, 60});
        Node* field = world.SceneRoot()->AddChild("Field");
        hand = field_widgets::BuildHandHint(field, writeLine, prompt);
        // Pause 0.5 s, way there 1 s, way back 0.25 s. The waits in the tests are picked against
        // these numbers, so change them together.
        hand->_firstTimeAnimation = 0.5f;
        hand->_forwardTime = 1.0f;
        hand->_backwardTime = 0.25f;
        handNode = hand->_handPointer.Get();
        Frames(2);  // Start
    }
    float HandScale() const { return handNode->LocalScale().x; }
};

// Measured in the plane; z is left out.
float Distance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}
}  // namespace

TEST_F(HandHintTest, AfterThePauseTheHandGrowsAndSlidesBackAndForthAlongTheLine) {
    EXPECT_FALSE(writeLine->GetNode()->ActiveSelf());  // hidden when the hint starts up
    hand->StartAnimationDraw(line);
    EXPECT_TRUE(hand->IsRunned());
    EXPECT_TRUE(writeLine->GetNode()->ActiveSelf());
    // The prompt is hidden by scale, not by deactivating its node, and stopping sets the scale
    // back to 1.
    EXPECT_FLOAT_EQ(prompt->GetNode()->LocalScale().x, 0);

    Seconds(0.4f);
    EXPECT_FLOAT_EQ(HandScale(), 0);  // still pausing
    Seconds(0.4f);                    // grown (0.25 s) and on its way
    EXPECT_NEAR(HandScale(), 20, 1e-3f);
    // By now 0.8 s have passed, 0.3 s of them after the pause. The hand must have left the start
    // but not covered the whole line, which is sqrt(3² + 1.5²), about 3.35 long.
    const float fromStart = Distance(handNode->Position(), line[0]);
    EXPECT_GT(fromStart, 0.05f);
    EXPECT_LT(fromStart, Distance(line[0], line[1]));

    // One round trip is 1.25 s; the hand passes the end and comes back to the start, every time.
    float nearestToEnd = 1e9f, nearestToStartLater = 1e9f;
    // At 60 frames a second this is 2.5 s, two round trips. The distance to the start is taken
    // only after frame 75, so the hand's first departure cannot pass for a return.
    for (int f = 0; f < 150; ++f) {
        Frames();
        nearestToEnd = std::min(nearestToEnd, Distance(handNode->Position(), line[1]));
        if (f > 75) nearestToStartLater = std::min(nearestToStartLater, Distance(handNode->Position(), line[0]));
    }
    EXPECT_LT(nearestToEnd, 0.05f);
    EXPECT_LT(nearestToStartLater, 0.05f);
}

TEST_F(HandHintTest, StopDuringThePauseMeansTheHandNeverShowsUp) {
    hand->StartAnimationDraw(line);
    Seconds(0.2f);
    hand->AnimateStop();
    EXPECT_FALSE(hand->IsRunned());
    EXPECT_FALSE(writeLine->GetNode()->ActiveSelf());
    EXPECT_FLOAT_EQ(prompt->GetNode()->LocalScale().x, 1);
    // Far longer than the 0.5 s pause, so a start left pending by the stop would show the hand.
    Seconds(2);
    EXPECT_FLOAT_EQ(HandScale(), 0);
}

TEST_F(HandHintTest, StopWhileMovingShrinksTheHandAndFreezesItsPath) {
    hand->StartAnimationDraw(line);
    Seconds(1.0f);
    hand->AnimateStop();
    // Read right after the stop, before another frame runs, so any further step along the path
    // would show up as a distance.
    const Vector3 at = handNode->Position();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(HandScale(), 0);
    EXPECT_LT(Distance(handNode->Position(), at), 1e-5f);
}

TEST_F(HandHintTest, HideNoticeShrinksTheHandButTheHintStillCountsAsRunning) {
    hand->StartAnimationDraw(line);
    Seconds(1.0f);
    ASSERT_NEAR(HandScale(), 20, 1e-3f);
    // Sent over the bus, not called on the hand, so this also covers the hand's subscription.
    FieldEventManager::SendHandPointerHide();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(HandScale(), 0);
    EXPECT_TRUE(hand->IsRunned());
    // The drawing engine then stops it before starting again, and the hand comes back.
    hand->AnimateStop();
    hand->StartAnimationDraw(line);
    Seconds(1.0f);
    EXPECT_NEAR(HandScale(), 20, 1e-3f);
}

namespace {
// Each label sits in a parent of its own, because the pulse scales the parent and the two must be
// told apart.
struct PulseTest : WidgetScene {
    AnimateElements* pulse = nullptr;
    TextLabel* labelA = nullptr;
    TextLabel* labelB = nullptr;
    void SetUp() override {
        WidgetScene::SetUp();
        labelA = ui::Text(ui::Rect(canvas, "PillA", {200, 80}), "A", "A(1; 2)", 40, {200, 80});
        labelB = ui::Text(ui::Rect(canvas, "PillB", {200, 80}), "B", "B(3; 4)", 40, {200, 80});
        pulse = field_widgets::BuildIndicatorPulse(canvas);
        pulse->_animationTime = 0.5f;
        Frames(2);
    }
    float Scale(TextLabel* l) const { return l->GetNode()->Parent()->LocalScale().x; }
};
}  // namespace

TEST_F(PulseTest, PulsesTheLabelsParentBetweenOneAndOnePointOneEndlessly) {
    pulse->StartFirstButtonAnimation(labelA);
    EXPECT_TRUE(pulse->IsRunned());
    float lo = 10, hi = 0;
    for (int f = 0; f < 60 * 3; ++f) {
        Frames();
        lo = std::min(lo, Scale(labelA));
        hi = std::max(hi, Scale(labelA));
    }
    // The extremes are sampled once a frame and may fall just beside the true turning points,
    // hence the tolerance.
    EXPECT_NEAR(hi, 1.1f, 0.01f);
    EXPECT_NEAR(lo, 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(labelA->GetNode()->LocalScale().x, 1);  // the label itself is left alone
}

TEST_F(PulseTest, StopInTheMiddleOfAGrowLeavesTheElementSlightlyEnlarged) {
    pulse->StartFirstButtonAnimation(labelA);
    // Half of the 0.5 s animation time, so the scale is strictly between 1 and 1.1 when the pulse
    // stops.
    Seconds(0.25f);
    pulse->StopFirstButtonAnimation();
    EXPECT_FALSE(pulse->IsRunned());
    const float held = Scale(labelA);
    EXPECT_GT(held, 1.0f);
    EXPECT_LT(held, 1.1f);
    Seconds(1);
    EXPECT_FLOAT_EQ(Scale(labelA), held);
}

TEST_F(PulseTest, StartingOnAnotherLabelLeavesOnlyThatOnePulsing) {
    pulse->StartFirstButtonAnimation(labelA);
    Seconds(0.25f);
    // No stop in between: starting on B has to release A, which freezes at its present scale and
    // does not return to 1.
    pulse->StartFirstButtonAnimation(labelB);
    const float heldA = Scale(labelA);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Scale(labelA), heldA);
    EXPECT_GT(Scale(labelB), 1.0f);
    pulse->StopFirstButtonAnimation();
    const float heldB = Scale(labelB);
    Seconds(1);
    EXPECT_FLOAT_EQ(Scale(labelB), heldB);
}
