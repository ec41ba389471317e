// A line whose drag reaches the other end is finished at once, however the pointer goes on:
// played as a mouse plays it (one move onto B, then release) on the real game scene.
#include <gtest/gtest.h>

#include "GameSceneKit.h"

namespace {
using scene_test::GameSceneTest;

struct FinishedLineTest : GameSceneTest {
    // The open picture's lines in drawing order, each with its figure's colour.
    std::vector<std::pair<ColorIndex, Line>> Lines() const {
        std::vector<std::pair<ColorIndex, Line>> all;
        for (const Figure& f : state->currentComposition)
            for (const Line& l : f.lines) all.emplace_back(f.colorIndex, l);
        return all;
    }
    void Pick(ColorIndex color) {
        if (picked == static_cast<int>(color)) return;
        Click("Button_" + std::to_string(static_cast<int>(color)));
        picked = static_cast<int>(color);
    }
    // Tap A, tap B, press on A, one move onto B, release: nothing more.
    void MouseLine(ColorIndex color, const Line& line) {
        Pick(color);
        TapGrid(line.pointA.x, line.pointA.y);
        TapGrid(line.pointB.x, line.pointB.y);
        Send(InputEvent::Type::Down, Px(line.pointA.x, line.pointA.y));
        Send(InputEvent::Type::Move, Px(line.pointB.x, line.pointB.y));
        Send(InputEvent::Type::Up, Px(line.pointB.x, line.pointB.y));
    }
    std::string Caption() const { return DrawingEngine()->_inputCoordinateText->Text(); }
};
}  // namespace

TEST_F(FinishedLineTest, ReleasedOnBThenOneTapOnTheNextAIsAccepted) {
    // Easy 4 changes colour after its first line, so that line also moves the figure on.
    for (int number : {1, 4}) {
        SCOPED_TRACE("Easy " + std::to_string(number));
        Open(Level::Easy, number);
        const auto lines = Lines();
        ASSERT_GE(lines.size(), 2u);
        MouseLine(lines[0].first, lines[0].second);
        EXPECT_EQ(ProgressCount(), 1) << "counted when the drag reached B";
        EXPECT_EQ(DrawingEngine()->CurrentState(), DrawingSystemState::FirstPointDetect);
        EXPECT_EQ(Caption().find("Slide"), std::string::npos) << Caption();

        Pick(lines[1].first);
        TapGrid(lines[1].second.pointA.x, lines[1].second.pointA.y);
        EXPECT_EQ(DrawingEngine()->CurrentState(), DrawingSystemState::SecondPointDetect)
            << "a single tap on the next A is taken as A";
        EXPECT_EQ(ProgressCount(), 1);
    }
}

TEST_F(FinishedLineTest, TheLastLineReleasedOnBBringsTheCongratulationWithNoMoreInput) {
    Open(Level::Easy, 1);
    for (const auto& [color, line] : Lines()) MouseLine(color, line);
    EXPECT_EQ(ProgressCount(), static_cast<int>(Lines().size()));
    Seconds(2.5f);
    EXPECT_NE(Active("Congratulation"), nullptr);
    EXPECT_NE(Active("NextButton"), nullptr);
    EXPECT_EQ(Saved()["passedLevels"][0]["levels"][0], true);
}

TEST_F(FinishedLineTest, ADragThatGoesOnAfterBCountsTheLineOnce) {
    Open(Level::Easy, 2);
    const auto lines = Lines();
    const Line& l = lines[0].second;
    Pick(lines[0].first);
    TapGrid(l.pointA.x, l.pointA.y);
    TapGrid(l.pointB.x, l.pointB.y);
    Send(InputEvent::Type::Down, Px(l.pointA.x, l.pointA.y));
    Send(InputEvent::Type::Move, Px(l.pointB.x, l.pointB.y));
    // Wandering on: back over A, past B and onto B again.
    for (Vector2 p : {l.pointA, l.pointB, Vector2{l.pointB.x + 1, l.pointB.y}, l.pointB})
        Send(InputEvent::Type::Move, Px(p.x, p.y));
    Send(InputEvent::Type::Up, Px(l.pointB.x, l.pointB.y));
    EXPECT_EQ(ProgressCount(), 1);
    EXPECT_EQ(state->linePassedIndex(), 1);
    EXPECT_EQ(audio->Count("button_click"), 1 + 1) << "the colour button's click and the line's";
    EXPECT_EQ(DrawingEngine()->CurrentState(), DrawingSystemState::FirstPointDetect);
}
