#include <gtest/gtest.h>

#include "menus/MenuGameLeave.h"
#include "menus/MenuScene.h"
#include "menus/MenuSettings.h"
#include "model/SceneIndex.h"

using namespace menus_test;

// The main menu's buttons reach their controllers only while those live: with the settings
// panel's and the exit dialog's controllers gone, a player's taps on their buttons do nothing
// (rather than run on freed memory), and the rest of the screen still answers.
TEST_F(MenuScene, ButtonsOfADestroyedControllerDoNothingAndTheOthersStillWork) {
    LaunchPastOnboarding();
    Node::Destroy(world.SceneRoot()->GetComponentInChildren<MenuSettings>());
    Node::Destroy(world.SceneRoot()->GetComponentInChildren<MenuGameLeave>());
    Frames(1);
    ASSERT_EQ(world.SceneRoot()->GetComponentInChildren<MenuSettings>(), nullptr);

    const int clicks = audio->Count(kClick);
    Tap("MenuButton");
    Tap("ExitButton");
    Seconds(0.3f);
    EXPECT_FALSE(state->menuCommon.Visible());
    EXPECT_FALSE(state->menuGameLeave.Visible());
    EXPECT_FALSE(Shown("CollectionButton"));
    EXPECT_FALSE(Shown("ExitYesButton"));
    EXPECT_EQ(audio->Count(kClick), clicks) << "no feedback from a button that did nothing";

    TapAndLoad("EasyButton");
    EXPECT_EQ(world.ActiveSceneIndex(), SceneIndex::LevelSelection);
}
