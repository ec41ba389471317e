// A whole picture without a single drag, through the real scenes from the main menu: by taps
// (with the tapping switch on), by the keyboard alone and by a gamepad. Each ends on the
// congratulation panel with the level saved as passed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "GameHarness.h"
#include "LevelScript.h"
#include "content/CompositionsLoader.h"
#include "drawing/FieldKeyboard.h"
#include "model/Progress.h"
#include "model/StateManager.h"
#include "platform/FocusRing.h"
#include "platform/sdl/SdlEventTranslator.h"

namespace {
Composition Picture(Level level, int number) {
    World scratch;
    auto* loader = scratch.SceneRoot()->AddChild("loader")->AddComponent<CompositionsLoader>();
    auto result = loader->LoadLevelFromJSON2(level, number);
    return result ? *result : Composition{};
}

int Lines(const Composition& picture) {
    int n = 0;
    for (const Figure& f : picture) n += static_cast<int>(f.lines.size());
    return n;
}

// After the last line: the congratulation panel, and the level passed on disk.
void ExpectFinished(GameHarness& game, int levelNumber) {
    ASSERT_TRUE(game.Run(level_script::AwaitCongratulation()).ok);
    EXPECT_NE(game.Active("NextButton"), nullptr) << "no congratulation panel";
    auto saved = game.Saved();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->passedLevels[0].levels.at(static_cast<size_t>(levelNumber - 1)));
}
}  // namespace

TEST(NoDragPlayTest, AnEasyPictureDrawnByTapsAlone) {
    GameHarness game;
    ASSERT_TRUE(game.Launch().ok);
    auto r = game.Run("click MenuButton\nwait 0.3\nclick SettingsButton\nwait 0.3\nclick TapDrawSwitch\n"
                      "click MenuCloseButton\nwait 0.3\nclick EasyButton\nwait 0.5\nclick 2\nwait 0.5\n");
    ASSERT_TRUE(r.ok) << r.Describe();
    ASSERT_TRUE(StateManager::GetInstance()->menuTapDraw());
    const Composition picture = Picture(Level::Easy, 2);
    ASSERT_EQ(StateManager::GetInstance()->currentComposition, picture);
    int counted = 0;
    for (const Figure& figure : picture) {
        for (size_t i = 0; i < figure.lines.size(); ++i) {
            const Line& line = figure.lines[i];
            std::string s;
            if (i == 0 && StateManager::GetInstance()->colorIndex != figure.colorIndex)
                s += "click Button_" + std::to_string(static_cast<int>(figure.colorIndex)) + "\n";
            // A, B, then one tap on B: the line grows from B to A and counts.
            s += "grid-tap " + level_script::At(line.pointA) + "\ngrid-tap " + level_script::At(line.pointB) + "\n";
            s += "grid-tap " + level_script::At(line.pointB) + "\nwait 0.5\n";
            r = game.Run(s);
            ASSERT_TRUE(r.ok) << r.Describe();
            ASSERT_EQ(Progress::Instance()->ProgressCount(), ++counted) << level_script::Describe(line, figure.colorIndex);
        }
    }
    EXPECT_EQ(counted, Lines(picture));
    ExpectFinished(game, 2);
}

namespace {
// Presses Tab until the ring is on the button `name` (or on the button inside the node of that
// name, like a level block); false when a whole round of the screen does not reach it.
bool TabTo(GameHarness& game, const std::string& name) {
    for (int i = 0; i < 40; ++i) {
        if (Node* f = FocusRing::Instance() ? FocusRing::Instance()->Focused() : nullptr)
            if (f->Name() == name || (f->Parent() && f->Parent()->Name() == name)) return true;
        if (!game.Run("key Tab\n").ok) return false;
    }
    return false;
}

// Arrow keys from `from` to `to`, then Enter.
std::string AimAndPress(Vector2 from, Vector2 to) {
    std::string s;
    for (float x = from.x; x < to.x; ++x) s += "key Right\n";
    for (float x = from.x; x > to.x; --x) s += "key Left\n";
    for (float y = from.y; y < to.y; ++y) s += "key Up\n";
    for (float y = from.y; y > to.y; --y) s += "key Down\n";
    return s + "key Return\n";
}
}  // namespace

TEST(NoDragPlayTest, TheMenusAndAnEasyPictureByTheKeyboardAlone) {
    GameHarness game;
    ASSERT_TRUE(game.Launch().ok);
    // A round trip: the settings panel opened and closed, the level selection and back.
    ASSERT_TRUE(TabTo(game, "MenuButton"));
    ASSERT_TRUE(game.Run("key Return\nwait 0.4\n").ok);
    ASSERT_TRUE(game.Active("MenuCloseButton"));
    ASSERT_TRUE(TabTo(game, "MenuCloseButton")) << "the ring reaches the panel's buttons";
    ASSERT_TRUE(game.Run("key Return\nwait 0.4\n").ok);
    EXPECT_FALSE(game.Active("MenuCloseButton"));
    ASSERT_TRUE(TabTo(game, "EasyButton"));
    ASSERT_TRUE(game.Run("key Return\nwait 0.5\n").ok);
    ASSERT_TRUE(game.Active("LevelNextArrow")) << "the level selection";
    ASSERT_TRUE(game.Run("key Escape\nwait 0.5\n").ok);
    ASSERT_TRUE(game.Active("EasyButton")) << "back on the main menu";

    ASSERT_TRUE(TabTo(game, "EasyButton"));
    ASSERT_TRUE(game.Run("key Return\nwait 0.5\n").ok);
    ASSERT_TRUE(TabTo(game, "3"));
    ASSERT_TRUE(game.Run("key Return\nwait 0.5\n").ok);
    const Composition picture = Picture(Level::Easy, 3);
    ASSERT_EQ(StateManager::GetInstance()->currentComposition, picture);

    Vector2 aim{0, 0};  // where the aim starts
    int counted = 0;
    for (const Figure& figure : picture) {
        for (const Line& line : figure.lines) {
            std::string s;
            if (StateManager::GetInstance()->colorIndex != figure.colorIndex)
                s += "key " + std::to_string(static_cast<int>(figure.colorIndex) + 1) + "\n";
            s += AimAndPress(aim, line.pointA) + AimAndPress(line.pointA, line.pointB) + "key Return\nwait 0.5\n";
            aim = line.pointB;
            auto r = game.Run(s);
            ASSERT_TRUE(r.ok) << r.Describe();
            ASSERT_EQ(Progress::Instance()->ProgressCount(), ++counted) << level_script::Describe(line, figure.colorIndex);
        }
    }
    EXPECT_EQ(counted, Lines(picture));
    ExpectFinished(game, 3);
}

namespace {
// A gamepad made with SDL's virtual joysticks; its events go through the window loop's event
// translator into the game, one frame for a press and one for the release.
struct VirtualPad {
    int index = -1;
    SDL_Joystick* joystick = nullptr;
    SdlEventTranslator translator;
    GameHarness& game;

    explicit VirtualPad(GameHarness& g) : game(g) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test gamepad";
        index = SDL_JoystickAttachVirtualEx(&desc);
        if (index >= 0) joystick = SDL_JoystickOpen(index);
        Pump();
    }
    ~VirtualPad() {
        translator.CloseGamepads();
        if (joystick) SDL_JoystickClose(joystick);
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    bool Ready() const { return joystick != nullptr; }
    void Pump() {
        std::vector<InputEvent> out;
        SDL_PumpEvents();
        for (SDL_Event e; SDL_PollEvent(&e);) translator.Translate(e, out);
        game.Step(out);
    }
    void Press(SDL_GameControllerButton b) {
        SDL_JoystickSetVirtualButton(joystick, b, 1);
        Pump();
        SDL_JoystickSetVirtualButton(joystick, b, 0);
        Pump();
    }
    void Stick(Sint16 x, Sint16 y) {
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, x);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, y);
        Pump();
    }
    void Wait(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Pump();
    }
    // The D-pad towards the button `name`, as a player steers the ring to what they look at.
    bool SteerTo(const std::string& name) {
        for (int i = 0; i < 30; ++i) {
            Node* target = game.Active(name);
            Node* f = FocusRing::Instance() ? FocusRing::Instance()->Focused() : nullptr;
            if (!target) return false;
            if (f && (f == target || f->Parent() == target)) return true;
            if (!f) {
                Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
                continue;
            }
            const Vector2 d = game.world().ScreenPointOf(target) - game.world().ScreenPointOf(f);
            if (std::fabs(d.y) > 24) Press(d.y > 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN);
            else Press(d.x > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        }
        return false;
    }
    // The aim from `from` to `to` with the D-pad, then A.
    void AimAndPress(Vector2 from, Vector2 to) {
        for (float x = from.x; x < to.x; ++x) Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        for (float x = from.x; x > to.x; --x) Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        for (float y = from.y; y < to.y; ++y) Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
        for (float y = from.y; y > to.y; --y) Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        Press(SDL_CONTROLLER_BUTTON_A);
    }
};
}  // namespace

TEST(NoDragPlayTest, AnEasyPictureByTheVirtualGamepad) {
    GameHarness game;
    ASSERT_TRUE(game.Launch().ok);
    VirtualPad pad(game);
    ASSERT_TRUE(pad.Ready()) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(pad.index)) << "SDL maps a virtual controller by itself";

    ASSERT_TRUE(pad.SteerTo("EasyButton"));
    pad.Press(SDL_CONTROLLER_BUTTON_A);
    pad.Wait(0.5f);
    ASSERT_TRUE(game.Active("LevelNextArrow")) << "the level selection";
    pad.Press(SDL_CONTROLLER_BUTTON_B);  // back, by the one back rule
    pad.Wait(0.5f);
    ASSERT_TRUE(game.Active("EasyButton")) << "B went back to the main menu";
    ASSERT_TRUE(pad.SteerTo("EasyButton"));
    pad.Press(SDL_CONTROLLER_BUTTON_A);
    pad.Wait(0.5f);
    ASSERT_TRUE(pad.SteerTo("4"));
    pad.Press(SDL_CONTROLLER_BUTTON_A);
    pad.Wait(0.5f);
    const Composition picture = Picture(Level::Easy, 4);
    ASSERT_EQ(StateManager::GetInstance()->currentComposition, picture);

    StateManager* state = StateManager::GetInstance();
    Vector2 aim{0, 0};
    // The stick moves the aim too: one step right and back.
    const FieldKeyboard* keys = game.world().SceneRoot()->Find("FieldKeyboard")->GetComponent<FieldKeyboard>();
    pad.Stick(32000, 0);
    pad.Stick(32000, 0);  // held: still one step
    EXPECT_EQ(keys->Aim(), (Vector2{1, 0}));
    pad.Stick(0, 0);
    pad.Stick(-32000, 0);
    pad.Stick(0, 0);
    EXPECT_EQ(keys->Aim(), (Vector2{0, 0}));
    int counted = 0;
    for (const Figure& figure : picture) {
        for (int i = 0; i < kColorCount && state->colorIndex != figure.colorIndex; ++i)
            pad.Press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
        ASSERT_EQ(state->colorIndex, figure.colorIndex) << "the shoulder buttons step through the colours";
        for (const Line& line : figure.lines) {
            pad.AimAndPress(aim, line.pointA);
            pad.AimAndPress(line.pointA, line.pointB);
            pad.Press(SDL_CONTROLLER_BUTTON_A);
            pad.Wait(0.5f);
            aim = line.pointB;
            ASSERT_EQ(Progress::Instance()->ProgressCount(), ++counted) << level_script::Describe(line, figure.colorIndex);
        }
    }
    EXPECT_EQ(counted, Lines(picture));
    ExpectFinished(game, 4);
}
