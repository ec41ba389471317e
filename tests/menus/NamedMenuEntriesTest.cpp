// The main menu's and the settings panel's entries named after the shipped difficulties and
// languages are the buttons the table-driven layout built for those rows.
#include <gtest/gtest.h>

#include "menus/FirstScreenClick.h"
#include "menus/MenuScene.h"
#include "menus/MenuSettings.h"
#include "model/SceneIndex.h"
#include "platform/Button.h"

using namespace menus_test;

namespace {
// ButtonCaption returns null when the button, its Caption child or the label on that child is
// missing, so a row built under another name shows up as a failed comparison and not as a crash.
struct NamedMenuEntriesTest : MenuScene {
    template <class T>
    T* Component() {
        return world.SceneRoot()->GetComponentInChildren<T>(true);
    }
    TextLabel* ButtonCaption(const std::string& button) {
        Node* n = world.SceneRoot()->Find(button);
        Node* c = n ? n->Find("Caption") : nullptr;
        return c ? c->GetComponent<TextLabel>() : nullptr;
    }
};
}  // namespace

TEST_F(NamedMenuEntriesTest, DifficultyCaptionsAndLoadsAreThoseOfTheirRows) {
    LaunchPastOnboarding();
    FirstScreenClick* menu = Component<FirstScreenClick>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->textEasy().Get(), ButtonCaption("EasyButton"));
    EXPECT_EQ(menu->textMedium().Get(), ButtonCaption("MediumButton"));
    EXPECT_EQ(menu->textHard().Get(), ButtonCaption("HardButton"));
    // Two nulls compare equal, so the comparison above would also hold if neither side had found a
    // label; this rules that out for Hard.
    EXPECT_NE(menu->textHard().Get(), nullptr);

    struct Case {
        void (FirstScreenClick::*load)();
        Level level;
        const char* title;
    };
    // No two neighbouring cases share a level, so a load that left state->level as the case before
    // had set it would fail here.
    const Case cases[] = {{&FirstScreenClick::HardSceneLoad, Level::Hard, "Hard"},
                          {&FirstScreenClick::EasySceneLoad, Level::Easy, "Easy"},
                          {&FirstScreenClick::MediumSceneLoad, Level::Medium, "Medium"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Each load ends on the level selection, so every pass goes back to the main menu first.
        // The component is then looked up again, because the earlier pointer belongs to the scene
        // that was left.
        world.LoadSceneNow(SceneIndex::MainMenu);
        Frames(2);
        menu = Component<FirstScreenClick>();
        ASSERT_NE(menu, nullptr);
        (menu->*c.load)();
        Frames(4);
        EXPECT_EQ(state->level, c.level);
        EXPECT_EQ(world.ActiveSceneIndex(), SceneIndex::LevelSelection);
        ASSERT_NE(Label("LevelTitle"), nullptr);
        EXPECT_EQ(Label("LevelTitle")->Text(), c.title);
    }
}

TEST_F(NamedMenuEntriesTest, LanguageButtonsAndCaptionsAreThoseOfTheirRows) {
    LaunchPastOnboarding();
    MenuSettings* panel = Component<MenuSettings>();
    ASSERT_NE(panel, nullptr);
    struct Case {
        Button* button;
        TextLabel* caption;
        const char* name;
    };
    // Each row pairs what the panel's named accessors return with the node name the same language
    // should have, so two accessors swapped between languages fail on both rows.
    const Case cases[] = {{panel->englishLanguageButton(), panel->textEnglish(), "EnglishButton"},
                          {panel->russianLanguageButton(), panel->textRussian(), "RussianButton"},
                          {panel->ukrainianLanguageButton(), panel->textUkrainian(), "UkrainianButton"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = world.SceneRoot()->Find(c.name);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(c.button, node->GetComponent<Button>());
        EXPECT_EQ(c.caption, ButtonCaption(c.name));
    }
}
