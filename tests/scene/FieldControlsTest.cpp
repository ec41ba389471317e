// The game field's controls as a child uses them: the set-colour button, the point list and
// the settings panel's switches, on the real game scene.
#include <gtest/gtest.h>

#include "GameSceneKit.h"
#include "platform/Image.h"

namespace {
using scene_test::GameSceneTest;

struct FieldControlsTest : GameSceneTest {
    std::string SetColourSwatch() const { return Active("SetColorButton")->Find("Swatch")->GetComponent<Image>()->Sprite(); }
};
}  // namespace

TEST_F(FieldControlsTest, TheSetColourButtonShowsTheColourOfTheFigureBeingDrawn) {
    Open(Level::Easy, 4);  // an orange line, then a red figure
    EXPECT_EQ(SetColourSwatch(), "sprites/swatch_orange") << "before any press";
    Click("SetColorButton");
    EXPECT_EQ(state->colorIndex, ColorIndex::Orange);
    // The colour was set with SetColorButton, which the kit does not record. Noting it in `picked`
    // keeps DrawLine from pressing Button_1 first, so the line is drawn with the colour the
    // set-colour button chose.
    picked = static_cast<int>(ColorIndex::Orange);
    DrawLineAt(0);
    ASSERT_EQ(state->figureColor, ColorIndex::Red);
    EXPECT_EQ(SetColourSwatch(), "sprites/swatch_red") << "the next figure's colour, not the last one set";
    Click("SetColorButton");
    EXPECT_EQ(state->colorIndex, ColorIndex::Red) << "and a press picks what it shows";
    EXPECT_EQ(SetColourSwatch(), "sprites/swatch_red");
}

TEST_F(FieldControlsTest, AcceptedPointsAreTickedInTheirColour) {
    Open(Level::Easy, 4);  // an orange line, then a red figure
    auto mark = [&](const char* name) -> std::string {
        Node* n = Active(name);
        // A mark that is not active is not found by name, so being hidden becomes a text that can
        // be compared like a sprite name.
        return n ? n->GetComponent<Image>()->Sprite() : std::string("<hidden>");
    };
    const Line first = state->currentComposition[0].lines[0];
    Click("Button_1");  // orange
    TapGrid(first.pointA.x, first.pointA.y);
    EXPECT_EQ(mark("FirstCross"), "sprites/mark_check_orange");
    EXPECT_EQ(mark("SecondCross"), "<hidden>");
    TapGrid(first.pointB.x, first.pointB.y);
    EXPECT_EQ(mark("SecondCross"), "sprites/mark_check_orange");
    // Sprite names carry no extension, so each one is also checked against its file, such as
    // sprites/mark_check_orange.svg under the resource root.
    for (const std::string& sprite : {mark("FirstCross"), mark("SecondCross")})
        EXPECT_TRUE(std::filesystem::exists(Resources::Root() + "/" + sprite + ".svg")) << sprite;

    // The two taps only mark the points. The drag from A to B completes the line, and with it the
    // orange figure, so the next point to tap belongs to the second figure.
    Send(InputEvent::Type::Down, Px(first.pointA.x, first.pointA.y));
    Send(InputEvent::Type::Move, Px(first.pointB.x, first.pointB.y));
    Send(InputEvent::Type::Up, Px(first.pointB.x, first.pointB.y));
    EXPECT_EQ(mark("FirstCross"), "<hidden>") << "cleared for the next line";
    const Line next = state->currentComposition[1].lines[0];
    Click("Button_0");  // red
    TapGrid(next.pointA.x, next.pointA.y);
    EXPECT_EQ(mark("FirstCross"), "sprites/mark_check_red");
}

TEST_F(FieldControlsTest, ThePointListScrollsWithTheMouseWheel) {
    Open(Level::Hard, 117);  // a long list
    Click("PointListButton");
    Seconds(1);
    Node* frame = world->SceneRoot()->Find("PointListFrame");
    Node* list = world->SceneRoot()->Find("PointList");
    ASSERT_TRUE(frame && list);
    const RectF f = world->ScreenRectOf(frame);
    // Screen y grows upwards: a rectangle's y is its lower edge and y + h its upper one, so
    // scrolling to later points makes top() larger.
    auto top = [&] { const RectF r = world->ScreenRectOf(list); return r.y + r.h; };
    auto bottom = [&] { return world->ScreenRectOf(list).y; };
    ASSERT_GT(world->ScreenRectOf(list).h, f.h) << "longer than its frame";
    EXPECT_NEAR(top(), f.y + f.h, 0.5f);
    auto wheel = [&](float notches) {
        InputEvent e{};
        e.type = InputEvent::Type::Wheel;
        e.position = f.Center();
        e.wheel = notches;
        world->RunFrame(1.0f / 60, {e}, nullptr);
    };
    wheel(-1);  // down: the later points come up
    // The list started flush with the frame's upper edge, so its overshoot is the travel of one
    // notch. A second notch must double it: if the first moved 30 px, the list must then stand 60
    // px above the edge.
    const float step = top() - (f.y + f.h);
    EXPECT_GT(step, 20.0f);
    wheel(-1);
    EXPECT_NEAR(top() - (f.y + f.h), 2 * step, 0.5f) << "one step a notch";
    // At more than 20 px a notch, 200 notches ask for over 4000 px, so ending flush with the
    // frame's lower edge shows that the scroll is clamped there.
    for (int i = 0; i < 200; ++i) wheel(-1);
    EXPECT_NEAR(bottom(), f.y, 0.5f) << "no further than the last point";
    for (int i = 0; i < 200; ++i) wheel(1);
    EXPECT_NEAR(top(), f.y + f.h, 0.5f) << "and back to the first";
}

TEST_F(FieldControlsTest, ASettingsSwitchFlipsWhenItsNameIsTapped) {
    Open(Level::Easy, 1);
    Click("MenuButton");
    Seconds(0.5f);
    Click("SettingsButton");
    Seconds(0.5f);
    // A pointer to the getter lets one loop read the setting that belongs to each label.
    struct Case { const char* label; bool (StateManager::*value)() const; };
    for (const Case& c : {Case{"SoundSwitchLabel", &StateManager::menuSound}, Case{"VibrationSwitchLabel", &StateManager::menuVibration},
                          Case{"MusicSwitchLabel", &StateManager::menuMusic}}) {
        SCOPED_TRACE(c.label);
        const bool before = (state->*c.value)();
        Click(c.label);
        EXPECT_EQ((state->*c.value)(), !before);
        // Drops the five letters of "Label" to get the name of the switch itself: SoundSwitchLabel
        // becomes SoundSwitch.
        const std::string icon = std::string(c.label).substr(0, std::string(c.label).size() - 5);
        // The cross stands for a setting that is off. If the setting was on before the tap it is
        // off now and the cross must be active, so the expected value is the old setting.
        EXPECT_EQ(Active(icon)->FindChild("Cross")->ActiveSelf(), before) << "the icon shows it";
        Click(c.label);
        EXPECT_EQ((state->*c.value)(), before);
    }
}
