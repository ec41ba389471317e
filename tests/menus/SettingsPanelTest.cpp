/*
 * Drives the settings panel by tapping nodes by name and checks what follows on screen, in the
 * shared state, in the save file and in the counts of sounds and vibrations. Each test first
 * launches past the onboarding and then opens the panel from the menu button. The panel appears
 * only after a short delay, so time has to pass before anything inside it is tapped. The switches
 * and the language buttons lie one tap deeper. Static events are observed through a probe
 * component that owns the listeners.
 */
#include <gtest/gtest.h>

#include "drawing/FieldEventManager.h"
#include "localization/LocalizationManager.h"
#include "menus/MenuScene.h"
#include "menus/MenuSettings.h"
#include "model/SceneIndex.h"

using namespace menus_test;

namespace {
// Owns test listeners of the static events: they end with the test's world.
struct Probe : ComponentT<Probe> {};

struct SettingsPanelTest : MenuScene {
    // This initializer runs after the MenuScene base is constructed, so world already exists, and
    // before SetUp and any scene load a test makes.
    Probe* probe = world.PersistentRoot()->AddChild("Probe")->AddComponent<Probe>();

    // The wait must outlast the panel's delay: the opening test finds the entries still hidden
    // right after the tap and shown 0.1 s later, so 0.2 s leaves room.
    void OpenPanel() {
        Tap("MenuButton");
        Seconds(0.2f);
    }
    void OpenSwitches() {
        OpenPanel();
        Tap("SettingsButton");
    }
    // A shown cross means the switch is off. The result is also false when the switch itself is
    // not active, so false reads as "on" only while the switches are open.
    bool CrossShown(const std::string& sw) const {
        Node* s = Active(sw);
        return s && s->FindChild("Cross")->ActiveSelf();
    }
};

struct LanguageCase {
    const char* button;
    Languages language;
    const char* locale;
    float entrySize;       // the panel's three entry captions
    float difficultySize;  // the main menu's difficulty captions
};
}  // namespace

TEST_F(SettingsPanelTest, OpeningDimsAtOnceAndShowsThePanelAfterTheDelayWhileDrawingIsStopped) {
    LaunchPastOnboarding();
    int hidden = 0;
    FieldEventManager::HandPointerHide.Subscribe(probe, [&] { ++hidden; });
    Tap("MenuButton");
    EXPECT_TRUE(Shown("Dimmed"));
    EXPECT_FALSE(Shown("CollectionButton"));
    // Drawing is blocked from the tap itself, not from the moment the panel appears, so no stroke
    // can start during the delay.
    EXPECT_FALSE(state->IsPointerAllow());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(audio->Count(kMenuShow), 1);
    Seconds(0.1f);
    EXPECT_TRUE(Shown("CollectionButton"));
    EXPECT_EQ(world.SceneRoot()->Find("MenuPanel")->LocalScale(), Vector3(1, 1, 1));
}

TEST_F(SettingsPanelTest, ClosingAllowsDrawingAgainAndClosesAnOpenDialog) {
    LaunchPastOnboarding();
    int closed = 0;
    FieldEventManager::OnMenuPanelClose.Subscribe(probe, [&] { ++closed; });
    OpenPanel();
    Tap("MenuCloseButton");
    EXPECT_TRUE(state->IsPointerAllow());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Shown("MenuPanel"));
    EXPECT_FALSE(Shown("Dimmed"));

    // The exit dialog shares the container and closes with the panel.
    Tap("ExitButton");
    // The dialog is given the same wait as the panel before its button is looked for.
    Seconds(0.2f);
    ASSERT_TRUE(Shown("ExitYesButton"));
    Tap("MenuCloseButton");
    EXPECT_FALSE(state->menuGameLeave.Visible());
    EXPECT_FALSE(Shown("ExitYesButton"));
}

TEST_F(SettingsPanelTest, ACloseWithinTheDelayKeepsThePanelHidden) {
    LaunchPastOnboarding();
    Tap("MenuButton");
    // Back arrives while the panel is still waiting to appear. The 0.3 s that follow outlast the
    // delay, so a pending show that the close had not cancelled would be visible by then.
    Key(Key::Back);
    Seconds(0.3f);
    EXPECT_FALSE(Shown("MenuPanel"));
}

TEST_F(SettingsPanelTest, TheSoundSwitchIsHeardWhenTurnedOnAndSavedAtOnce) {
    LaunchPastOnboarding();
    OpenSwitches();
    EXPECT_FALSE(CrossShown("SoundSwitch"));
    // Counted after the panel is open, so sounds made on the way there do not enter the
    // comparison.
    const int switching = audio->Count(kSwitching);
    Tap("SoundSwitch");  // off: silent
    EXPECT_FALSE(state->menuSound());
    EXPECT_TRUE(CrossShown("SoundSwitch"));
    EXPECT_FALSE(Saved()["menuSound"]);
    // The new value of the flag decides whether the tap is heard: switching off leaves the count
    // as it was, switching on adds one.
    EXPECT_EQ(audio->Count(kSwitching), switching);
    Tap("SoundSwitch");  // on: heard at once
    EXPECT_TRUE(Saved()["menuSound"]);
    EXPECT_FALSE(CrossShown("SoundSwitch"));
    EXPECT_EQ(audio->Count(kSwitching), switching + 1);
}

TEST_F(SettingsPanelTest, TheVibrationSwitchIsFeltWhenTurnedOnNotWhenTurnedOff) {
    LaunchPastOnboarding();
    OpenSwitches();
    // The same rule as for sound, with the count taken after opening: two taps, off and then on,
    // add one vibration in total, not two.
    const int buzz = Vibrations();
    Tap("VibrationSwitch");
    EXPECT_EQ(Vibrations(), buzz);
    EXPECT_FALSE(Saved()["menuVibration"]);
    EXPECT_TRUE(CrossShown("VibrationSwitch"));
    Tap("VibrationSwitch");
    EXPECT_EQ(Vibrations(), buzz + 1);
    EXPECT_TRUE(Saved()["menuVibration"]);
}

TEST_F(SettingsPanelTest, TheMusicSwitchChangesOnlyItsCrossAndItsSavedFlag) {
    LaunchPastOnboarding();
    OpenSwitches();
    Tap("MusicSwitch");
    EXPECT_TRUE(CrossShown("MusicSwitch"));
    EXPECT_FALSE(CrossShown("SoundSwitch"));
    EXPECT_FALSE(CrossShown("VibrationSwitch"));
    // All three flags come from one reading of the save, so a switch that wrote a neighbour's flag
    // would be caught here, as the crosses above catch one that redrew a neighbour.
    auto saved = Saved();
    EXPECT_FALSE(saved["menuMusic"]);
    EXPECT_TRUE(saved["menuSound"]);
    EXPECT_TRUE(saved["menuVibration"]);
    Relaunch();  // kept across a restart
    EXPECT_FALSE(state->menuMusic());
    EXPECT_TRUE(state->menuSound());
}

TEST_F(SettingsPanelTest, ALanguageButtonChangesEveryTextAtOnceAndSavesTheLanguage) {
    LaunchPastOnboarding();
    // A listener of the language change must already see the new language.
    std::vector<Languages> seen;
    // Records the language in the state at the moment the event is raised, so an event sent before
    // the state was updated would leave the previous language in the list.
    LocalizationManager::OnLanguageChanged.Subscribe(probe, [&] { seen.push_back(state->language); });
    OpenPanel();
    Tap("LanguagesButton");
    const LanguageCase cases[] = {
        // Russian and Ukrainian captions take the English size where the word fits at it.
        {"RussianButton", Languages::Russian, "ru", 48, 44},
        {"UkrainianButton", Languages::Ukrainian, "uk", 48, 44},
        {"EnglishButton", Languages::English, "en", 48, 56},
    };
    // English comes last and is reached from Ukrainian, so its tap is a real change of language
    // too.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        seen.clear();
        const int switching = audio->Count(kSwitching);
        Tap(c.button);
        EXPECT_EQ(state->language, c.language);
        EXPECT_EQ(LocalizationManager::SelectedLocaleCode(), c.locale);
        // Comparing with a one-element list checks the number of events as well as the value: a
        // second event for the same tap would fail.
        EXPECT_EQ(seen, std::vector<Languages>{c.language});
        EXPECT_EQ(Saved()["language"], static_cast<int>(c.language));
        EXPECT_EQ(audio->Count(kSwitching), switching + 1) << "one switching sound per button";
        // Panel, screen and localization-table texts, without another frame.
        EXPECT_EQ(CaptionText(c.button), Word(c.language, c.language == Languages::English   ? Words::english
                                                          : c.language == Languages::Russian ? Words::russian
                                                                                             : Words::ukrainian));
        EXPECT_EQ(Label("Title")->Text(), Word(c.language, Words::language));
        // Find gives a single Caption below the container, and the word expected of it is the
        // collection's, so this checks the Collection entry and not all three.
        Node* entries = world.SceneRoot()->Find("ButtonsMenu");
        EXPECT_EQ(entries->Find("Caption")->GetComponent<TextLabel>()->Text(), Word(c.language, Words::collection));
        EXPECT_EQ(entries->Find("Caption")->GetComponent<TextLabel>()->FontSize(), c.entrySize);
        Node* easy = world.SceneRoot()->Find("EasyButton");
        EXPECT_EQ(easy->Find("Caption")->GetComponent<TextLabel>()->Text(), Word(c.language, Words::levelEasy));
        EXPECT_EQ(easy->Find("Caption")->GetComponent<TextLabel>()->FontSize(), c.difficultySize);
        EXPECT_EQ(easy->Find("Range")->GetComponent<TextLabel>()->Text(),
                  LocalizationManager::GetLocalizedString("Main menu", "rangeEasy"));
        EXPECT_TRUE(Active(c.button)->Find("Selected")->ActiveSelf());
    }
}

TEST_F(SettingsPanelTest, OnlyACyrillicCaptionTooLongForTheLargerSizeIsSetSmaller) {
    LaunchPastOnboarding();
    OpenPanel();
    Tap("LanguagesButton");
    Tap("UkrainianButton");
    // Both captions are read in the same language, which shows that the size is chosen for each
    // caption by its length: the 12 letters of the first need the smaller size, the 8 of the
    // second do not.
    TextLabel* settings = world.SceneRoot()->Find("SettingsButton")->Find("Caption")->GetComponent<TextLabel>();
    TextLabel* collection = world.SceneRoot()->Find("CollectionButton")->Find("Caption")->GetComponent<TextLabel>();
    EXPECT_EQ(settings->Text(), "Налаштування");
    EXPECT_EQ(settings->FontSize(), MenuSettings::kEntrySizeCyrillic);
    EXPECT_EQ(collection->Text(), "Колекція");
    EXPECT_EQ(collection->FontSize(), MenuSettings::kEntrySizeLatin);
}

TEST_F(SettingsPanelTest, TheCollectionEntryClosesThePanelAndOpensTheCollection) {
    LaunchPastOnboarding();
    OpenPanel();
    TapAndLoad("CollectionButton");
    EXPECT_EQ(world.ActiveSceneIndex(), SceneIndex::Collection);
    EXPECT_FALSE(state->menuCommon.Visible());
    // Opening the panel blocked drawing, and the state is still read after the scene change, so
    // leaving through an entry has to lift the block just as the close button does.
    EXPECT_TRUE(state->IsPointerAllow());
    EXPECT_FALSE(Shown("MenuPanel")) << "the collection opens with its panel closed";
}
