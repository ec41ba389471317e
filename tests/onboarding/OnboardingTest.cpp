/*
 * Drives the onboarding pages through simulated fingers, keys and taps, and checks the page number
 * together with the position of the strip that carries the pages. The fixture starts the game as
 * far as the uncovered main menu; a test then swipes, waits for the turn to finish and compares. A
 * separate test runs CheckingStart in a bare world, where the wasOnBoardingStarted flag decides
 * whether its node stays. That flag lives in the StateManager, which is why it outlasts a change
 * of scene.
 */
#include <gtest/gtest.h>

#include "menus/MenuScene.h"
#include "model/SceneIndex.h"
#include "onboarding/CheckingStart.h"
#include "onboarding/ScreenRewind.h"

using namespace menus_test;

namespace {
struct OnboardingTest : MenuScene {
    ScreenRewind* rewind = nullptr;
    Node* strip = nullptr;

    // The order matters: the scene must be launched, localized and uncovered before its nodes are
    // looked up and swiped. Both pointers belong to this scene's nodes, so they must not be used
    // after a test has loaded another scene.
    void SetUp() override {
        MenuScene::SetUp();
        Launch();
        FinishLocalization();
        Seconds(0.25f);  // the covers lift
        rewind = world.SceneRoot()->Find("OnboardingCanvas")->GetComponent<ScreenRewind>();
        strip = world.SceneRoot()->Find("Screens");
        ASSERT_TRUE(rewind && strip);
    }
    Vector2 Middle() const { return world.ScreenSize() * 0.5f; }
    // A finger that goes down, moves by `by` over `frames` frames and lifts.
    void Swipe(Vector2 by, int frames = 4) { Drag(Middle(), Middle() + by, frames); }
    // Reads the duration at the time of the call, so it also fits tests that change swipeTiming;
    // the extra 0.05 s lets the last frame of the turn pass.
    void Settle() { Seconds(rewind->swipeTiming + 0.05f); }
    float StripX() const { return strip->Position().x; }
};
}  // namespace

TEST_F(OnboardingTest, SwipesTurnOnePageAtATimeAndStopAtBothEnds) {
    EXPECT_EQ(rewind->maxScreenCount(), 4);
    const float start = StripX();
    const float step = rewind->step;
    EXPECT_FLOAT_EQ(step, world.ScreenSize().x) << "one page is one screen width";

    // A positive x movement asks for the previous page, a negative one for the next.
    Swipe({100, 0});  // right on the first page: refused
    Settle();

    EXPECT_EQ(rewind->screenCount(), 0);
    EXPECT_FLOAT_EQ(StripX(), start);

    for (int page = 1; page <= 3; ++page) {
        Swipe({-100, 0});
        Settle();
        EXPECT_EQ(rewind->screenCount(), page);
        // Measured from the starting position each time, so page 3 must be exactly three steps
        // away, with no error adding up over the turns.
        EXPECT_FLOAT_EQ(StripX(), start - page * step);
    }
    Swipe({-100, 0});  // left on the last page: refused, and the next swipe is taken at once
    EXPECT_EQ(rewind->screenCount(), 3);
    EXPECT_FLOAT_EQ(StripX(), start - 3 * step);
    Swipe({100, 0});
    EXPECT_EQ(rewind->screenCount(), 2) << "accepted without waiting";
    Settle();
    EXPECT_FLOAT_EQ(StripX(), start - 2 * step);
}

TEST_F(OnboardingTest, ALateDragTurnsNothingAndAVerticalOneGoesBack) {
    Swipe({-100, 0});
    Settle();
    ASSERT_EQ(rewind->screenCount(), 1);

    Pointer(InputEvent::Type::Down, Middle());
    // The press is held before the finger moves. The move of 200 is longer than the 100 that
    // turned the page above, so only the delay can be the reason for the refusal.
    Seconds(0.6f);
    Pointer(InputEvent::Type::Move, Middle() + Vector2{-200, 0});
    Pointer(InputEvent::Type::Up, Middle() + Vector2{-200, 0});
    Settle();
    EXPECT_EQ(rewind->screenCount(), 1) << "0.6 s after the press is too late";

    // The y axis points up, so a negative y moves down. From page 1 this goes back to page 0.
    Swipe({0, -300});  // straight down
    Settle();
    EXPECT_EQ(rewind->screenCount(), 0);
    Swipe({0, 300});  // straight up on the first page: refused
    Settle();
    EXPECT_EQ(rewind->screenCount(), 0);
}

TEST_F(OnboardingTest, ATurnEndsExactlyOneStepAwayWhateverItsDuration) {
    const float start = StripX();
    for (float timing : {0.1f, 0.37f, 1.0f}) {
        SCOPED_TRACE(timing);
        rewind->swipeTiming = timing;
        Swipe({-60, 0});
        // Halfway through, the strip must have left its start, which shows that it slides for the
        // set duration; the exact target is checked only after settling.
        Seconds(timing / 2);
        EXPECT_LT(StripX(), start) << "moving";
        Settle();
        EXPECT_FLOAT_EQ(StripX(), start - rewind->step);
        Swipe({60, 0});
        Settle();
        EXPECT_FLOAT_EQ(StripX(), start);
    }
}

TEST_F(OnboardingTest, TheBackKeyTurnsBackAPageAndNeverOpensTheExitDialogOverIt) {
    Swipe({-100, 0});
    Settle();
    Key(Key::Back);
    Settle();
    EXPECT_EQ(rewind->screenCount(), 0);
    // On the first page there is nothing to turn back to, and the key must not fall through to the
    // menu beneath and open its dialog.
    Key(Key::Back);
    Seconds(0.2f);
    EXPECT_EQ(rewind->screenCount(), 0);
    EXPECT_FALSE(state->menuGameLeave.Visible());
}

TEST_F(OnboardingTest, TheStartButtonClosesTheOverlayForTheRestOfTheProcess) {
    EXPECT_EQ(CaptionText("OnboardingStartButton"), "Let’s draw!");
    // Taken before the tap, so the checks below count only what the tap adds.
    const int clicks = audio->Count(kClick), buzz = Vibrations();
    Tap("OnboardingStartButton");
    EXPECT_FALSE(Shown("OnboardingCanvas"));
    EXPECT_TRUE(state->wasOnBoardingStarted);
    EXPECT_EQ(audio->Count(kClick), clicks + 1);
    EXPECT_EQ(Vibrations(), buzz + 1);
    EXPECT_TRUE(Shown("EasyButton"));

    // Leaving for the level selection and returning loads the main menu anew, which shows that the
    // overlay stays away and was not merely hidden in the old scene.
    TapAndLoad("EasyButton");
    TapAndLoad("BackButton");
    ASSERT_EQ(world.ActiveSceneIndex(), SceneIndex::MainMenu);
    Frames(2);
    EXPECT_FALSE(Shown("OnboardingCanvas"));
}

TEST_F(OnboardingTest, TheTextsComeFromTheWordTablesInTheStartUpLanguage) {
    Node* page = world.SceneRoot()->Find("Page2");
    EXPECT_EQ(page->Find("Caption")->GetComponent<TextLabel>()->Text(), Word(Languages::English, Words::onBoardCaptionSecond));
    EXPECT_EQ(page->Find("Description")->GetComponent<TextLabel>()->Text(),
              Word(Languages::English, Words::onBoardDescriptionSecond));
}

// Runs without the fixture, so it resets the StateManager and the log itself, before and after.
// The flag is set between the two nodes: the first meets it false and stays, the second meets it
// true and is gone after one frame.
TEST(CheckingStartTest, RemovesTheOverlayOnceTheOnboardingWasLeftInThisProcess) {
    World world;
    Log::SetQuiet(true);
    Log::ClearRecent();
    auto* state = StateManager::GetInstance();
    *state = StateManager{};
    Node* kept = world.SceneRoot()->AddChild("Kept");
    kept->AddComponent<CheckingStart>();
    world.RunFrame(1.0f / 60, {}, nullptr);
    EXPECT_FALSE(kept->DestroyPending());
    EXPECT_FALSE(Log::Contains("Destroy cavas OnBoarding"));

    state->wasOnBoardingStarted = true;
    Node* removed = world.SceneRoot()->AddChild("Removed");
    removed->AddComponent<CheckingStart>();
    world.RunFrame(1.0f / 60, {}, nullptr);
    EXPECT_EQ(world.SceneRoot()->FindChild("Removed"), nullptr);
    EXPECT_TRUE(Log::Contains("Destroy cavas OnBoarding"));
    *state = StateManager{};
    Log::SetQuiet(false);
}

TEST_F(OnboardingTest, TheSwipeHintIsGoneOnTheLastPageWhereTheStartButtonIsWhatToDo) {
    // Looks at pages 0, 1 and 2 before each swipe; the third swipe ends on page 3, the last one.
    for (int page = 0; page < 3; ++page) {
        EXPECT_TRUE(Shown("SwipeHint")) << "page " << page;
        Swipe({-100, 0});
        Settle();
    }
    EXPECT_EQ(rewind->screenCount(), 3);
    EXPECT_FALSE(Shown("SwipeHint"));
    EXPECT_TRUE(Shown("OnboardingStartButton"));
    Swipe({100, 0});
    Settle();
    EXPECT_TRUE(Shown("SwipeHint")) << "back on a page with more to see";
}

TEST_F(OnboardingTest, BackOnTheMainMenuAfterTheOnboardingTheOverlayIsRemoved) {
    Tap("OnboardingStartButton");
    TapAndLoad("EasyButton");
    // Cleared just before the return, so the message found below must come from this load of the
    // main menu.
    Log::ClearRecent();
    TapAndLoad("BackButton");
    EXPECT_TRUE(Log::Contains("Destroy cavas OnBoarding"));
    EXPECT_EQ(world.SceneRoot()->Find("OnboardingCanvas"), nullptr) << "the overlay is gone, not only hidden";
    EXPECT_TRUE(Shown("EasyButton"));
    TapAndLoad("EasyButton");
    EXPECT_EQ(world.ActiveSceneIndex(), SceneIndex::LevelSelection) << "and the menu beneath takes taps";
}
