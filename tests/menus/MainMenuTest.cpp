/*
 * Follows the main menu from the first launch to the quit: the choice of language, the onboarding,
 * the covers that hide the start-up, the difficulty buttons and the exit dialog. The order of
 * steps matters, since save file, preferences and device language have to be in place before the
 * launch reads them, and captions are checked only after localization has finished. Several tests
 * compare the file on disk with the state in memory to tell what was saved from what was merely
 * changed.
 */
#include <gtest/gtest.h>

#include "localization/LocalizationManager.h"
#include "menus/MenuScene.h"
#include "model/SceneIndex.h"
#include "platform/Input.h"
#include "platform/TablesReading.h"

using namespace menus_test;

namespace {
struct MainMenuTest : MenuScene {};

struct FirstLaunchCase {
    const char* system;
    Languages language;
    const char* locale;
    // Expected font size of the EasyButton caption, which differs by language: 56 for English, 44
    // for Russian and Ukrainian.
    float captionSize;
};
}  // namespace

TEST_F(MainMenuTest, FirstLaunchTakesTheLanguageFromTheDeviceAndSavesAtOnce) {
    // German stands for a device language the game does not offer, which falls back to English.
    const FirstLaunchCase cases[] = {
        {"uk", Languages::Ukrainian, "uk", 44},
        {"de", Languages::English, "en", 56},
        {"ru", Languages::Russian, "ru", 44},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        // Both files must go before Relaunch reloads the preferences. Otherwise the second case
        // would find the language and the onboarding mark left by the first.
        std::filesystem::remove(SavePath());
        std::filesystem::remove(data.File("preferences.json"));
        Device::SetSystemLanguage(c.system);
        Relaunch();
        // The file and the preference exist before the localization service is even ready.
        EXPECT_TRUE(SaveExists());
        EXPECT_EQ(Saved()["language"], static_cast<int>(c.language));
        EXPECT_EQ(Saved()["passedLevels"][2]["levels"].size(), 117u);
        // The mark is set as soon as the onboarding appears, not when it is finished, so a game
        // closed halfway does not show it again.
        EXPECT_TRUE(Preferences::HasKey("was_onboarding_showing_0"));
        EXPECT_TRUE(Shown("OnboardingCanvas"));
        EXPECT_EQ(state->language, c.language);

        FinishLocalization();
        EXPECT_EQ(LocalizationManager::SelectedLocaleCode(), c.locale);
        EXPECT_TRUE(state->GetWasLozalozationInitialize());
        EXPECT_EQ(CaptionText("EasyButton"), Word(c.language, Words::levelEasy));
        EXPECT_EQ(CaptionSize("EasyButton"), c.captionSize);
        EXPECT_EQ(CaptionText("OnboardingStartButton"), Word(c.language, Words::onBoardStartButton));
    }
}

TEST_F(MainMenuTest, ALaterLaunchUsesTheSavedLanguageWhateverTheDeviceSays) {
    WriteSave(FreshSave(1));
    Preferences::SetString("was_onboarding_showing_0", "onBoarding_was_show");
    // The save says Russian and the device Ukrainian, and neither is the English fallback, so the
    // language found below can only come from the file.
    Device::SetSystemLanguage("uk");
    Launch();
    FinishLocalization();
    EXPECT_EQ(state->language, Languages::Russian);
    EXPECT_EQ(LocalizationManager::SelectedLocaleCode(), "ru");
    EXPECT_EQ(Saved()["language"], 1) << "the file is not rewritten from the device language";
    EXPECT_FALSE(Shown("OnboardingCanvas"));
    EXPECT_EQ(CaptionText("HardButton"), Word(Languages::Russian, Words::levelHard));
}

TEST_F(MainMenuTest, ClosingDuringTheOnboardingDoesNotBringItBack) {
    Launch();
    FinishLocalization();
    ASSERT_TRUE(Shown("OnboardingCanvas"));
    Relaunch();  // the first page was never left
    EXPECT_FALSE(Shown("OnboardingCanvas"));
}

TEST_F(MainMenuTest, TheCoversStayUpUntilLocalizationIsReadyPlusTheGraceTime) {
    // The tables have to be held before Initialize is called, or the service could finish before
    // the covers are looked at.
    localization_test::HeldTables tables;
    LocalizationService::Instance().Initialize();
    Launch();
    Node* cover = world.SceneRoot()->Find("BlackScreen");
    Node* onboardingCover = world.SceneRoot()->Find("BlackScreenOnboarding");
    ASSERT_TRUE(cover && onboardingCover);
    EXPECT_EQ(cover->LocalScale(), Vector3(1, 1, 1)) << "from the first frame";
    Frames(30);
    EXPECT_EQ(onboardingCover->LocalScale(), Vector3(1, 1, 1)) << "still waiting for the service";

    tables.Release();
    Frames(2);  // the service reports ready; the grace time starts
    // The two waits add up to 0.25 s and fall on either side of the 200 ms: covers still up at
    // 0.15 s, gone after 0.1 s more.
    Seconds(0.15f);
    EXPECT_EQ(cover->LocalScale(), Vector3(1, 1, 1)) << "200 ms have not passed yet";
    Seconds(0.1f);
    EXPECT_EQ(cover->LocalScale(), Vector3(0, 0, 0));
    EXPECT_EQ(onboardingCover->LocalScale(), Vector3(0, 0, 0));
}

TEST_F(MainMenuTest, ReturningToTheMainMenuSkipsTheStartUp) {
    LaunchPastOnboarding();
    TapAndLoad("EasyButton");
    ASSERT_EQ(world.ActiveSceneIndex(), SceneIndex::LevelSelection);
    // Whatever the file now says, it is not read again, and the device is not asked again.
    WriteSave(FreshSave(2));
    // The file now says Ukrainian, the device Russian and the running game English, so reading
    // either source again would show in the checks below.
    Device::SetSystemLanguage("ru");
    TapAndLoad("BackButton");
    ASSERT_EQ(world.ActiveSceneIndex(), SceneIndex::MainMenu);
    // Looks at each frame in turn, because a cover that flashed up briefly would be missed by a
    // single check at the end.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(world.SceneRoot()->Find("BlackScreen")->LocalScale(), Vector3(0, 0, 0)) << "frame " << i;
        Frames(1);
    }
    EXPECT_EQ(state->language, Languages::English);
    EXPECT_EQ(LocalizationManager::SelectedLocaleCode(), "en");
    EXPECT_FALSE(Shown("OnboardingCanvas"));
    EXPECT_EQ(state->maxLevelDrawing.easy, 30) << "counts set once, not doubled";
    EXPECT_EQ(state->passedLevels[0].levels.size(), 30u);
}

TEST_F(MainMenuTest, ADifficultyButtonStoresTheDifficultyAndClicksOnlyWithSoundOn) {
    LaunchPastOnboarding();
    // Switched after the launch, since the start-up takes the setting from the save.
    state->SwitchSound();  // off
    const int clicks = audio->Count(kClick);
    TapAndLoad("MediumButton");
    EXPECT_EQ(state->level, Level::Medium);
    EXPECT_EQ(world.ActiveSceneIndex(), SceneIndex::LevelSelection);
    EXPECT_EQ(audio->Count(kClick), clicks) << "no click with the sound off";
    // An absolute count: the launch vibrates not at all and the tap once, whatever the sound
    // switch says.
    EXPECT_EQ(Vibrations(), 1) << ::testing::PrintToString(haptics->calls);
    EXPECT_EQ(Label("LevelTitle")->Text(), "Medium");
}

TEST_F(MainMenuTest, TheExitDialogSavesBeforeQuitting) {
    LaunchPastOnboarding();
    // The launch wrote the file with music on. The switch leaves it so, which makes the old and
    // the new value distinguishable on disk.
    state->SwitchMusic();  // changed in memory only
    ASSERT_TRUE(Saved()["menuMusic"]);
    Tap("ExitButton");
    // The panel with the dialog's buttons appears only after a delay; a tap before that would find
    // no ExitYesButton.
    Seconds(0.2f);
    Tap("ExitYesButton");
    EXPECT_TRUE(world.QuitRequested());
    EXPECT_FALSE(Saved()["menuMusic"]) << "written before the quit";
}

TEST_F(MainMenuTest, TheExitDialogShowsItsGroupAtOnceAndThePanelAfterTheDelay) {
    LaunchPastOnboarding();
    Node* panel = world.SceneRoot()->Find("MenuPanel");
    Node* group = world.SceneRoot()->Find("GameLeaveMenu");
    Tap("ExitButton");
    EXPECT_TRUE(group->ActiveSelf());
    // The group is already active in itself but stays invisible until its parent panel is switched
    // on.
    EXPECT_FALSE(panel->ActiveSelf());
    Seconds(0.1f);
    EXPECT_TRUE(Shown("ExitNoButton"));
    EXPECT_FALSE(Shown("CollectionButton")) << "the panel's entries give way to the dialog";

    const int clicks = audio->Count(kClick), buzz = Vibrations();
    Tap("ExitNoButton");
    EXPECT_EQ(audio->Count(kClick), clicks + 1);
    EXPECT_EQ(Vibrations(), buzz + 1);
    EXPECT_FALSE(Shown("ExitNoButton"));
    EXPECT_FALSE(world.QuitRequested());
}

TEST_F(MainMenuTest, AnExitDialogCancelledWithinTheDelayLeavesNoEmptyPanel) {
    LaunchPastOnboarding();
    Tap("ExitButton");
    Key(Key::Back);  // cancels at once
    // Waits well beyond the delay, so that a panel still scheduled by the cancelled dialog would
    // have appeared by now.
    Seconds(0.3f);
    EXPECT_FALSE(Shown("MenuPanel"));
    EXPECT_FALSE(Shown("Dimmed"));
}

// Back undoes one layer at a time, so the presses depend on each other: switches to entries,
// entries to closed panel, closed panel to exit dialog, dialog to closed. The last press must not
// quit the game.
TEST_F(MainMenuTest, BackOpensAndClosesTheExitDialogAndClosesTheSettingsFirst) {
    LaunchPastOnboarding();
    Tap("MenuButton");
    Seconds(0.2f);
    Tap("SettingsButton");
    Key(Key::Back);  // the switches go back to the entries
    Seconds(0.2f);
    EXPECT_TRUE(Shown("CollectionButton"));
    Key(Key::Back);  // the panel closes
    EXPECT_FALSE(Shown("MenuPanel"));
    Key(Key::Back);
    Seconds(0.2f);
    EXPECT_TRUE(Shown("ExitYesButton"));
    Key(Key::Back);
    EXPECT_FALSE(Shown("ExitYesButton"));
    EXPECT_FALSE(world.QuitRequested());
}
