// One press of Escape on each menu screen with each thing open: the topmost open thing closes,
// and with nothing open the screen does what its back button does.
#include <gtest/gtest.h>

#include <functional>

#include "menus/MenuScene.h"
#include "platform/Input.h"
#include "platform/LocalAdCard.h"
#include "platform/ScriptHooks.h"

using namespace menus_test;

namespace {

// One row of the table: GoTo(screen), then the taps in order, then one Escape. after is compared
// with OnScreen() as whole text, so it must use that method's words in the order it appends them,
// as in "main + exit dialog".
struct BackCase {
    const char* name;
    const char* screen;  // "main", "levels", "collection", "editor" or "editor with a line"
    std::vector<const char*> taps;  // then waited out, 0.2 s each
    const char* after;   // what one Escape leaves on screen
};

// Serves both the table and the plain tests further down. Those are TEST_F and carry no BackCase,
// so GetParam() may not be called from them or from the helpers here.
struct BackRuleTest : MenuScene, ::testing::WithParamInterface<BackCase> {
    void Escape() { scene_drive::Escape(world); }
    // Starts from the main menu, which is why "main" matches none of the branches. "editor with a
    // line" also starts with "editor", so it loads the editor first and then draws.
    void GoTo(const std::string& screen) {
        LaunchPastOnboarding();
        if (screen == "levels") TapAndLoad("EasyButton");
        if (screen.starts_with("editor")) TapAndLoad("MakePictureButton");
        // A line drawn and not saved yet: two taps on nodes of the grid.
        if (screen == "editor with a line")
            for (Vector2 node : {Vector2{1, 1}, Vector2{4, 3}}) {
                // The node is in grid units and is turned into a screen point once the editor has
                // loaded. The result can be empty, so it is checked before it is dereferenced.
                auto px = ScriptHooks::gridToScreen(node);
                ASSERT_TRUE(px);
                scene_drive::TapAt(world, *px);
            }
        if (screen == "collection") {
            Tap("MenuButton");
            Seconds(0.2f);
            TapAndLoad("CollectionButton");
        }
    }
    // The screen and whatever is open on it, as a player would name it.
    std::string OnScreen() const {
        // A control that belongs to one screen stands for the whole screen, and the first match
        // wins. "?" equals no row's expected text, so an unknown screen fails the comparison.
        std::string s = Shown("EasyButton") ? "main" : Shown("LevelPrevArrow") ? "levels"
                      : Shown("CollectionPrevArrow") ? "collection" : Shown("EditorSaveButton") ? "editor" : "?";
        if (Shown("EditorLeaveYesButton")) s += " + leave question";
        if (Input::TextInputOn()) s += " + keyboard";
        if (Shown("ExitYesButton")) s += " + exit dialog";
        if (Shown("CollectionButton")) s += " + panel";
        if (Shown("SoundSwitch")) s += " + switches";
        if (Shown("EnglishButton")) s += " + languages";
        // No expected text contains this suffix, so a dimming left behind after its panel has gone
        // fails whichever case it happens in.
        if (Shown("Dimmed") && !Shown("MenuPanel")) s += " + dimming without a panel";
        return s;
    }
};

TEST_P(BackRuleTest, OneEscapeClosesTheTopmostThingOrGoesBack) {
    const BackCase& c = GetParam();
    GoTo(c.screen);
    for (const char* t : c.taps) {
        Tap(t);
        Seconds(0.2f);
    }
    // One press closes one layer: with the switches open the panel remains, giving "main + panel",
    // and the MainPanel row shows that a press on the panel itself gives "main".
    Escape();
    Seconds(0.3f);
    EXPECT_EQ(OnScreen(), c.after);
    // Whatever is left takes taps: the dimming of a closed panel never stays behind.
    if (std::string(c.after) == "main") {
        TapAndLoad("EasyButton");
        EXPECT_TRUE(Shown("LevelPrevArrow"));
    }
}

// The lambda at the end uses name as the test's suffix, so names must be unique and made of
// letters, digits or underscores. The editor rows differ by what is unsaved: with a line drawn
// Escape asks, after EditorSaveButton it goes straight to "main".
INSTANTIATE_TEST_SUITE_P(
    Screens, BackRuleTest,
    ::testing::Values(
        BackCase{"MainNothingOpen", "main", {}, "main + exit dialog"},
        BackCase{"MainExitDialog", "main", {"ExitButton"}, "main"},
        BackCase{"MainPanel", "main", {"MenuButton"}, "main"},
        BackCase{"MainSwitches", "main", {"MenuButton", "SettingsButton"}, "main + panel"},
        BackCase{"MainLanguages", "main", {"MenuButton", "LanguagesButton"}, "main + panel"},
        // A group closed with the panel's cross leaves nothing open behind it.
        BackCase{"MainSwitchesClosedWithCross", "main", {"MenuButton", "SettingsButton", "MenuCloseButton"},
                 "main + exit dialog"},
        BackCase{"MainLanguagesClosedWithCross", "main", {"MenuButton", "LanguagesButton", "MenuCloseButton"},
                 "main + exit dialog"},
        BackCase{"LevelsNothingOpen", "levels", {}, "main"},
        BackCase{"LevelsPanel", "levels", {"MenuButton"}, "levels"},
        BackCase{"LevelsLanguages", "levels", {"MenuButton", "LanguagesButton"}, "levels + panel"},
        BackCase{"LevelsSwitchesClosedWithCross", "levels", {"MenuButton", "SettingsButton", "MenuCloseButton"}, "main"},
        BackCase{"CollectionNothingOpen", "collection", {}, "main"},
        BackCase{"CollectionPanel", "collection", {"MenuButton"}, "collection"},
        BackCase{"CollectionSwitches", "collection", {"MenuButton", "SettingsButton"}, "collection + panel"},
        BackCase{"EditorNothingDrawn", "editor", {}, "main"},
        BackCase{"EditorTypingTheName", "editor", {"EditorNameField"}, "editor"},
        BackCase{"EditorUnsavedLine", "editor with a line", {}, "editor + leave question"},
        BackCase{"EditorUnsavedLineAsked", "editor with a line", {"EditorBackButton"}, "editor"},
        BackCase{"EditorUnsavedLineTypingTheName", "editor with a line", {"EditorNameField"}, "editor"},
        BackCase{"EditorSavedLine", "editor with a line", {"EditorSaveButton"}, "main"}),
    [](const ::testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });

TEST_F(BackRuleTest, TheEditorsQuestionKeepsTheLinesUnlessTheChildChoosesToLeave) {
    GoTo("editor with a line");
    Tap("EditorBackButton");
    Frames(1);
    ASSERT_EQ(OnScreen(), "editor + leave question");
    Tap("EditorLeaveNoButton");
    Frames(1);
    EXPECT_EQ(OnScreen(), "editor");
    EXPECT_TRUE(Shown("Segment0")) << "keep drawing: the line is still there";
    // The line is still unsaved after the answer No, so Escape brings the question back; the next
    // tap needs its Yes button.
    Escape();
    Frames(1);
    Tap("EditorLeaveYesButton");
    Frames(2);
    EXPECT_EQ(OnScreen(), "main");
    // A missing folder and an empty one both count as nothing saved. exists comes first because
    // is_empty throws for a missing path.
    EXPECT_FALSE(std::filesystem::exists(data.File("pictures")) && !std::filesystem::is_empty(data.File("pictures")))
        << "leaving saves nothing";
}

TEST_F(BackRuleTest, AnotherRangeAsksFirstWhileLinesAreNotSaved) {
    GoTo("editor with a line");
    Tap("EditorRangeEasy");
    Frames(1);
    EXPECT_FALSE(Shown("EditorRangeYesButton"));
    EXPECT_TRUE(Shown("Segment0")) << "the range it is on already leaves the picture be";
    Tap("EditorRangeMedium");
    Frames(1);
    ASSERT_TRUE(Shown("EditorRangeYesButton"));
    Escape();
    Frames(1);
    EXPECT_FALSE(Shown("EditorRangeYesButton")) << "Back keeps drawing";
    EXPECT_TRUE(Shown("Segment0"));
    EXPECT_TRUE(Shown("NX5") && !Shown("NX10")) << "still the 0..5 grid";
    Tap("EditorRangeMedium");
    Frames(1);
    Tap("EditorRangeYesButton");
    Frames(2);
    EXPECT_FALSE(Shown("Segment0")) << "a blank sheet";
    EXPECT_TRUE(Shown("NX10")) << "of 0..10";
    // Nothing drawn yet: a range button just changes the grid.
    Tap("EditorRangeHard");
    Frames(2);
    EXPECT_FALSE(Shown("EditorRangeYesButton"));
    ASSERT_NE(Label("NX0"), nullptr);
    // NX0 carries the lowest number, so the digit in the name counts columns and is not the
    // coordinate. The text begins with U+2212, the minus sign, which differs from an ASCII hyphen.
    EXPECT_EQ(Label("NX0")->Text(), "\u22125") << "the -5..5 grid";
}

TEST_F(BackRuleTest, EscapeClosesAnInterstitialCardAsItsCloseButtonDoesAndNothingBeneathIt) {
    LaunchPastOnboarding();
    TapAndLoad("EasyButton");
    int closed = 0;
    // The callback counts closings through a reference to closed; 1 shows that Escape ran it once.
    // Had the press also reached the levels screen, that would have gone back to "main", as in the
    // LevelsNothingOpen row.
    LocalAdCard::Present(AdCreative{}, [&] { ++closed; });
    Frames(1);
    ASSERT_TRUE(Shown("AdCloseButton"));
    Escape();
    Frames(1);
    EXPECT_FALSE(Shown("AdCloseButton"));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(OnScreen(), "levels") << "the screen beneath stays";
}

}  // namespace
