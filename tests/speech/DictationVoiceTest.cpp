// The dictation voice on the real game field: what it says as a child plays.
#include "drawing/FieldScene.h"
#include "localization/LanguagesLoader.h"
#include "speech/DictationVoice.h"
#include "speech/SpeechTestKit.h"
#include "platform/TablesReading.h"

namespace {
// Adds a narrator with a scripted engine to the field scene, so that what the voice says can be
// read back as text.
struct DictationVoiceTest : FieldScene {
    std::shared_ptr<ScriptedSpeechEngine> engine = std::make_shared<ScriptedSpeechEngine>();

    void SetUp() override {
        FieldScene::SetUp();
        MainThread::Reset();
        // Installed before a test opens a level, so the voice on the field speaks through the
        // scripted engine from its first phrase.
        Narrator::Install(std::make_shared<Narrator>(engine));
    }
    void TearDown() override {
        // The scene goes first, while a narrator is still installed, because taking down the field
        // stops the speech.
        FieldScene::TearDown();
        localization_test::FreshTables();
        Narrator::Install(nullptr);
        MainThread::Reset();
    }
    // What was said last, once the worker is done (one frame lets the voice notice a change).
    std::string Said() {
        Frames(1);
        speech_kit::Settle(Narrator::Instance());
        return Narrator::Instance().LastText();
    }
};
}  // namespace

TEST_F(DictationVoiceTest, ItAsksForEachPointThenForTheLineThenNamesTheColourAfterAWrongTap) {
    Open(Level::Hard, {F(ColorIndex::Red, {L(-2, 0, 5, -3)}), F(ColorIndex::Red, {L(5, -3, 0, 0)})});
    EXPECT_EQ(Said(), "A: minus two, zero");
    TapGrid(-2, 0);
    EXPECT_EQ(Said(), "B: five, minus three");
    TapGrid(5, -3);
    EXPECT_EQ(Said(), "Now draw the line.");
    EXPECT_EQ(audio->speeches.size(), 3u) << "every phrase reached the speech voice";

    // Drawing the first line completes it. The voice moves on to the second, which starts at (5,
    // -3), the point where the first ended, and that point is now called A.
    Down(-2, 0);
    Move(5, -3);
    Up(5, -3);
    EXPECT_EQ(Said(), "A: five, minus three");
    // The point tapped next is the right one, but the line is red. The wrong colour is what makes
    // the tap wrong, so the voice names the colour and not the point.
    PickColour(ColorIndex::Blue);
    TapGrid(5, -3);
    EXPECT_EQ(Said(), "This line needs red.");

    // The speaker button says it again.
    Seconds(0.5f);  // the popup opens fully before it can be closed
    Click("PopupCloseButton");
    Seconds(0.5f);
    // The repeated text is the same as before, so only the number of requests to the engine can
    // show that the button had it spoken again.
    const size_t asked = engine->Texts().size();
    Click("SpeakAgainButton");
    EXPECT_EQ(Said(), "This line needs red.");
    EXPECT_EQ(engine->Texts().size(), asked + 1);
}

TEST_F(DictationVoiceTest, ItFollowsTheLanguageAtOnceAndFallsSilentWhenTheSceneGoes) {
    Open(Level::Easy, {F(ColorIndex::Red, {L(0, 4, 10, 0)})});
    EXPECT_EQ(Said(), "A: zero, four");
    state->language = Languages::Ukrainian;
    LocalizationManager::SetLanguage("uk");
    // The task has not changed and nothing was tapped; the change of language alone makes the
    // voice say the point again.
    EXPECT_EQ(Said(), "А: нуль, чотири");
    EXPECT_EQ(engine->languages.back(), "uk");
    // Speech has been stopped before this, so the test checks that the count grows and not its
    // value.
    const int stops = audio->speechStops;
    world.reset();
    EXPECT_GT(audio->speechStops, stops);
    // The language is shared by all tests, so it is put back by hand.
    LocalizationManager::SetLanguage("en");
}

TEST_F(DictationVoiceTest, AFinishedPictureIsPraisedByName) {
    LanguagesLoader::GetInstance()->Load();
    OpenLevel(Level::Easy, 1);
    for (const Figure& figure : Composition(state->currentComposition)) {
        // A colour is picked only where it differs from the current one, since drawing with the
        // wrong colour would not finish the picture.
        if (state->colorIndex != figure.colorIndex) PickColour(figure.colorIndex);
        for (const Line& line : figure.lines) {
            DrawLine(line);
        }
    }
    EXPECT_EQ(Said(), "Well done! Your picture is ready: Triangle.");
}
