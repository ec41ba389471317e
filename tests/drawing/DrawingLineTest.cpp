#include <algorithm>

#include "audio/VibrationService.h"
#include "drawing/CrossButtons.h"
#include "drawing/DrawingPoints.h"
#include "drawing/FieldScene.h"
#include "drawing/LineCollider.h"
#include "platform/Haptics.h"
#include "widgets/AnimateElements.h"
#include "widgets/HandPointerAnimate.h"

namespace {
// Two one-line figures: blue (2, 3)-(6, 3), then red (6, 3)-(6, 8), on the Medium field.
const Composition kTwoFigures{F(ColorIndex::Blue, {L(2, 3, 6, 3)}), F(ColorIndex::Red, {L(6, 3, 6, 8)})};

struct DrawingLineTest : FieldScene {
    int Count(const std::string& line) const { return Log::Count(line); }
    std::string Caption() const { return drawing->_inputCoordinateText->Text(); }
    const LineRenderer* DrawnRenderer(size_t i) const { return drawing->lineRenderersWithDiscrete.at(i).LineRenderer.Get(); }
    size_t VibrationsOf(const std::string& kind) const {
        return static_cast<size_t>(std::count(vibration->calls.begin(), vibration->calls.end(), kind));
    }
};
}  // namespace

TEST_F(DrawingLineTest, ThreeActsDrawOneLineAndReachingTheEndFinishesIt) {
    Open(Level::Medium, kTwoFigures);
    EXPECT_EQ(StateNow(), DrawingSystemState::FirstPointDetect);
    EXPECT_EQ(drawing->currentPointA->Text(), "A(2; 3)");
    EXPECT_EQ(drawing->nextPointB->Text(), "B(6; 8)");
    EXPECT_EQ(Caption(), "Mark A(2; 3)");
    EXPECT_TRUE(drawing->_animElements->IsRunned());

    PickColour(ColorIndex::Blue);  // through the colour panel and the bus
    EXPECT_EQ(state->colorIndex, ColorIndex::Blue);
    vibration->calls.clear();

    // Act 1: point A.
    TapGrid(2, 3);
    EXPECT_EQ(StateNow(), DrawingSystemState::SecondPointDetect);
    EXPECT_TRUE(Log::Contains("============== STATE: SecondPointDetect =============="));
    EXPECT_EQ(VibrationsOf("ShortVibrate"), 2u);  // the tap, then the acceptance
    EXPECT_EQ(Caption(), "Mark B(6; 3)");
    EXPECT_TRUE(drawing->_crossButtons->_firstCross->ActiveSelf());
    EXPECT_EQ(drawing->clonedPointsContainer->ChildCount(), 1u);

    // Act 2: point B.
    TapGrid(6, 3);
    EXPECT_EQ(StateNow(), DrawingSystemState::CickDetectBeforeLineDetecting);
    EXPECT_TRUE(drawing->_crossButtons->_secondCross->ActiveSelf());
    EXPECT_TRUE(drawing->_handPointerAnimate->IsRunned());
    EXPECT_FALSE(drawing->_animElements->IsRunned());
    EXPECT_EQ(Caption(), "Slide your finger from A(2; 3) to B(6; 3)");
    ASSERT_EQ(drawing->lineRenderersWithDiscrete.size(), 1u);
    EXPECT_EQ(DrawnRenderer(0)->material().color, (Color{0x04, 0x30, 0x91, 255}));  // blue

    // Act 3: the drag. The line follows the pointer's node; reaching B fixes the end.
    Down(2, 3);
    EXPECT_EQ(StateNow(), DrawingSystemState::DrawingLineDetect);
    Move(4, 5);
    EXPECT_EQ(DrawnRenderer(0)->Points(), (std::vector<Vector3>{Pos(2, 3), Pos(4, 5)}));
    EXPECT_FALSE(drawing->_handPointerAnimate->IsRunned());
    // Reaching B fixes, counts and moves the figure on within that one drag event.
    const size_t collidersBefore = drawing->lineCollider->collidersParent->ChildCount();
    const size_t playsBefore = audio->played.size();
    const int passedBefore = linePassed;
    vibration->calls.clear();
    Move(6, 3);
    EXPECT_EQ(DrawnRenderer(0)->Points(), (std::vector<Vector3>{Pos(2, 3), Pos(6, 3)}));
    EXPECT_EQ(drawing->lineCollider->collidersParent->ChildCount(), collidersBefore + 1);
    EXPECT_EQ(Progress::Instance()->ProgressCount(), 1);
    EXPECT_EQ(state->linePassedIndex(), 1);
    EXPECT_EQ(linePassed, passedBefore + 1);
    ASSERT_EQ(audio->played.size(), playsBefore + 1);
    EXPECT_FLOAT_EQ(audio->played.back().second, 0.2f);
    EXPECT_NE(audio->PlayedPath(audio->played.size() - 1).find("button_click"), std::string::npos);
    std::vector<std::string> recent;
    for (const auto& e : Log::Recent()) recent.push_back(e.text);
    const auto at = [&](const std::string& t) { return std::find(recent.rbegin(), recent.rend(), t) - recent.rbegin(); };
    EXPECT_GT(at("22"), at("23")) << "fixed, then counted";
    EXPECT_GT(at("23"), at("24")) << "counted, then the next figure";
    Up(6, 3);
    EXPECT_EQ(StateNow(), DrawingSystemState::FirstPointDetect);
    EXPECT_EQ(drawing->figureIndex, 1);
    EXPECT_EQ(drawing->currentPointA->Text(), "A(6; 3)");
    EXPECT_EQ(drawing->prevPointA->Text(), "A(2; 3)");
    EXPECT_TRUE(drawing->checkIcon->ActiveSelf());
    EXPECT_FALSE(drawing->_crossButtons->_firstCross->ActiveSelf());
    EXPECT_FALSE(drawing->_crossButtons->_secondCross->ActiveSelf());
    EXPECT_EQ(vibration->calls, (std::vector<std::string>{"StandardVibrate"}));
    EXPECT_EQ(Caption(), "Mark A(6; 3)");
    EXPECT_TRUE(Log::Contains("Need show 1:1"));
    EXPECT_EQ(drawing->labelCurrent->Sprite(), "sprites/swatch_red");
    EXPECT_EQ(drawing->clonedPointsContainer->ChildCount(), 4u);  // A, B and both ends of the line
}

TEST_F(DrawingLineTest, WrongNodesAndWrongColoursLeaveTheStateAndShowWhereTheTapWent) {
    Open(Level::Medium, kTwoFigures);
    PickColour(ColorIndex::Blue);
    vibration->calls.clear();

    TapGrid(5, 5);  // not A
    EXPECT_EQ(StateNow(), DrawingSystemState::FirstPointDetect);
    EXPECT_EQ(vibration->calls, (std::vector<std::string>{"ShortVibrate"}));
    EXPECT_EQ(drawing->drawingPoints->pointPrefab->Position(), Pos(5, 5));
    EXPECT_EQ(drawing->_aim->Position(), Pos(5, 5));
    EXPECT_EQ(drawing->previewPointText->GetComponentInChildren<TextLabel>()->Text(), "(5; 5)");
    EXPECT_EQ(drawing->clonedPointsContainer->ChildCount(), 0u);

    // Right node, wrong colour: the popup, and taps are ignored while it is open.
    PickColour(ColorIndex::Green);
    vibration->calls.clear();
    TapGrid(2, 3);
    EXPECT_EQ(StateNow(), DrawingSystemState::FirstPointDetect);
    EXPECT_FALSE(state->IsPointerAllow());
    EXPECT_EQ(drawing->drawingPoints->pointImage->Sprite(), "sprites/point_green");
    ASSERT_NE(Active("PopupCloseButton"), nullptr);
    PickColour(ColorIndex::Blue);  // covered by the popup: nothing reaches the panel
    EXPECT_EQ(state->colorIndex, ColorIndex::Green);
    Click("PopupCloseButton");
    EXPECT_TRUE(state->IsPointerAllow());

    // Wrong colour outside the field: snapped to the border, but no popup.
    Seconds(1);
    Send(InputEvent::Type::Down, Px(-1.3f, 3));
    Send(InputEvent::Type::Up, Px(-1.3f, 3));
    EXPECT_TRUE(state->IsPointerAllow());
    EXPECT_EQ(drawing->drawingPoints->pointPrefab->Position(), Pos(0, 3));

    // The right colour left of the field at A's height is taken as A on the border.
    const Composition onBorder{F(ColorIndex::Green, {L(0, 3, 4, 3)})};
    Restart(onBorder);
    Send(InputEvent::Type::Down, Px(-1.2f, 3));
    Send(InputEvent::Type::Up, Px(-1.2f, 3));
    EXPECT_EQ(StateNow(), DrawingSystemState::SecondPointDetect);
    EXPECT_EQ(drawing->currentPositions[0], (Vector3{0, 3, 0}));
}

TEST_F(DrawingLineTest, DragRulesReleaseEarlyFromBToAAndPressesAwayFromTheEnds) {
    Open(Level::Medium, kTwoFigures);
    PickColour(ColorIndex::Blue);
    TapGrid(2, 3);
    TapGrid(6, 3);

    // A press away from A and B followed by a drag draws nothing.
    Down(4, 7);
    Move(5, 7);
    EXPECT_EQ(StateNow(), DrawingSystemState::CickDetectBeforeLineDetecting);
    EXPECT_TRUE(DrawnRenderer(0)->Points().empty());
    Up(5, 7);

    // Released before the other end: back to waiting for a press on A or B; the hand returns.
    Down(2, 3);
    Move(4, 3);
    EXPECT_FALSE(drawing->_handPointerAnimate->IsRunned());
    Up(4, 3);
    EXPECT_EQ(StateNow(), DrawingSystemState::CickDetectBeforeLineDetecting);
    EXPECT_TRUE(drawing->_handPointerAnimate->IsRunned());
    EXPECT_EQ(DrawnRenderer(0)->Points(), (std::vector<Vector3>{Pos(2, 3), Pos(4, 3)}));

    // From B to A is as good; beyond the field the end stays on the border node.
    Down(6, 3);
    Move(6, -4);
    EXPECT_EQ(DrawnRenderer(0)->Points(), (std::vector<Vector3>{Pos(6, 3), Pos(6, 0)}));
    Move(2, 3);
    EXPECT_EQ(StateNow(), DrawingSystemState::FirstPointDetect);
    EXPECT_EQ(DrawnRenderer(0)->Points(), (std::vector<Vector3>{Pos(6, 3), Pos(2, 3)}));
    EXPECT_EQ(drawing->figureIndex, 1);
    EXPECT_EQ(Progress::Instance()->ProgressCount(), 1);
    // A drag that goes on after the end draws and counts nothing more.
    Move(3, 3);
    Move(6, 3);
    EXPECT_EQ(StateNow(), DrawingSystemState::FirstPointDetect);
    EXPECT_EQ(DrawnRenderer(0)->Points(), (std::vector<Vector3>{Pos(6, 3), Pos(2, 3)}));
    EXPECT_EQ(Progress::Instance()->ProgressCount(), 1);
}

TEST_F(DrawingLineTest, ASecondPressWhileDraggingChangesNothing) {
    Open(Level::Medium, kTwoFigures);
    PickColour(ColorIndex::Blue);
    TapGrid(2, 3);
    TapGrid(6, 3);
    Down(2, 3);
    Move(3, 3);
    InputEvent second{};
    second.type = InputEvent::Type::Down;
    second.position = Px(6, 3);
    second.pointerId = 1;
    world->RunFrame(1.0f / 60, {second}, nullptr);
    EXPECT_EQ(StateNow(), DrawingSystemState::DrawingLineDetect);
    EXPECT_EQ(DrawnRenderer(0)->Points(), (std::vector<Vector3>{Pos(2, 3), Pos(3, 3)}));
}

TEST_F(DrawingLineTest, ARestartAlwaysBeginsAtPointAOfTheFirstFigure) {
    Open(Level::Medium, kTwoFigures);
    PickColour(ColorIndex::Blue);
    TapGrid(2, 3);
    TapGrid(6, 3);
    Down(2, 3);
    Move(4, 3);  // mid-drag
    Restart(kTwoFigures);
    EXPECT_EQ(StateNow(), DrawingSystemState::FirstPointDetect);
    EXPECT_FALSE(drawing->_handPointerAnimate->IsRunned());
    EXPECT_FALSE(drawing->_crossButtons->_firstCross->ActiveSelf());
    EXPECT_TRUE(drawing->lineRenderersWithDiscrete.empty());
    Up(4, 3);
    TapGrid(2, 3);
    EXPECT_EQ(StateNow(), DrawingSystemState::SecondPointDetect);

    // Also after a finished figure: back to the first one.
    TapGrid(6, 3);
    Down(2, 3);
    Move(6, 3);
    Up(6, 3);
    EXPECT_EQ(drawing->figureIndex, 1);
    Restart(kTwoFigures);
    EXPECT_EQ(StateNow(), DrawingSystemState::FirstPointDetect);
    EXPECT_EQ(Progress::Instance()->ProgressCount(), 0);
    EXPECT_EQ(drawing->currentPointA->Text(), "A(2; 3)");
}

TEST_F(DrawingLineTest, SoundAndVibrationSwitches) {
    // The real vibration service over a recording haptics layer, as the wiring hands it out.
    RecordingHaptics haptics;
    services.Clear();
    services.BindInstance<IVibrationService>(std::make_shared<VibrationService>(&haptics));
    Open(Level::Medium, kTwoFigures);
    PickColour(ColorIndex::Blue);
    state->SwitchSound();      // off
    state->SwitchVibration();  // off
    haptics.calls.clear();
    const size_t plays = audio->played.size();
    DrawLine(kTwoFigures[0].lines[0]);
    EXPECT_EQ(Progress::Instance()->ProgressCount(), 1);
    EXPECT_EQ(audio->played.size(), plays);
    EXPECT_TRUE(haptics.calls.empty());

    state->SwitchVibration();  // on again: the very next tap vibrates
    TapGrid(6, 3);  // point A of the red figure, still in blue: popup refusal, then the tap
    EXPECT_EQ(haptics.calls, (std::vector<std::string>{"Nope", "Peek"}));
}
