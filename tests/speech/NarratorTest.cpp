/*
 * Follows a phrase from Say, through the worker that synthesises it, to the main thread that plays
 * it, and checks the points at which it can be dropped. The scripted engine can be held, which
 * lets a test act while a phrase is still being made, and the recording output keeps the size of
 * what was played. The sound and voice switches live in shared state, which is renewed before each
 * test.
 */
#include <gtest/gtest.h>

#include "model/StateManager.h"
#include "platform/RecordingAudioOut.h"
#include "speech/SpeechTestKit.h"
#include "widgets/SceneGlobals.h"

namespace {
struct NarratorTest : ::testing::Test {
    std::shared_ptr<RecordingAudioOut> audio = std::make_shared<RecordingAudioOut>();
    std::shared_ptr<ScriptedSpeechEngine> engine = std::make_shared<ScriptedSpeechEngine>();
    // Built from the engine, so it must be declared after it: members are initialised in the order
    // of declaration.
    std::shared_ptr<Narrator> narrator = std::make_shared<Narrator>(engine);
    StateManager* state = StateManager::GetInstance();

    void SetUp() override {
        scene_globals::Fresh(audio);
        MainThread::Reset();
    }
    void TearDown() override {
        // Released before the narrator is destroyed, so that a worker still held in the engine can
        // finish.
        engine->hold = false;
        narrator.reset();
        MainThread::Reset();
        scene_globals::Restore();
    }
};
}  // namespace

TEST_F(NarratorTest, APhraseIsMadeOffTheMainThreadAndPlayedFromIt) {
    engine->hold = true;
    narrator->Say("A: two, three", Languages::Russian);
    MainThread::Drain();
    EXPECT_TRUE(audio->speeches.empty()) << "the frame did not wait for the voice";
    engine->hold = false;
    ASSERT_TRUE(speech_kit::Settle(*narrator));
    // The scripted engine's output grows with the text: "A: two, three" has 13 characters and
    // gives 1300.
    EXPECT_EQ(audio->speeches, (std::vector<size_t>{1300}));
    EXPECT_EQ(engine->languages, (std::vector<std::string>{"ru"}));
    EXPECT_EQ(narrator->Spoken(), 1);
}

TEST_F(NarratorTest, ANewerPhraseCancelsTheOlderOne) {
    engine->hold = true;
    narrator->Say("first phrase", Languages::English);
    // Waits up to about 2 s for the worker to enter the engine. Otherwise the second phrase could
    // replace the first before it had begun, and there would be nothing to cancel.
    for (int i = 0; i < 2000 && engine->started == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(engine->started, 1);
    const int stopsBefore = audio->speechStops;
    narrator->Say("second", Languages::English);
    EXPECT_GT(audio->speechStops, stopsBefore) << "what was playing is cut at once";
    engine->hold = false;
    ASSERT_TRUE(speech_kit::Settle(*narrator));
    ASSERT_TRUE(speech_kit::Settle(*narrator));
    EXPECT_EQ(engine->cancelled, 1);
    // "second" has 6 characters, which gives 600; "first phrase" has 12 and would have added 1200.
    EXPECT_EQ(audio->speeches, (std::vector<size_t>{600})) << "only the second phrase is heard";

    // A phrase finished but not yet played is dropped too.
    narrator->Say("third", Languages::English);
    // Waits for the worker without draining the main thread, so the phrase is ready but unplayed
    // when Stop is called. The drain afterwards shows that it was dropped and not just delayed.
    for (int i = 0; i < 2000 && !narrator->Idle(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    narrator->Stop();
    MainThread::Drain();
    EXPECT_EQ(audio->speeches.size(), 1u);
}

TEST_F(NarratorTest, TheVoiceAndTheSoundSwitchSilenceIt) {
    struct Case {
        const char* name;
        bool sound, voice;
    };
    for (const Case c : {Case{"voice off", true, false}, Case{"sound off", false, true}}) {
        *state = StateManager{};
        // The switches toggle, so they turn something off only because the state was just put back
        // to its defaults, with both on.
        if (!c.sound) state->SwitchSound();
        if (!c.voice) state->SwitchVoice();
        audio->speeches.clear();
        // The engine is shared by both cases and its list only grows, so the count is compared
        // with the one taken just before Say.
        const size_t asked = engine->Texts().size();
        narrator->Say("A: two, three", Languages::English);
        ASSERT_TRUE(speech_kit::Settle(*narrator));
        EXPECT_TRUE(audio->speeches.empty()) << c.name;
        EXPECT_EQ(engine->Texts().size(), asked) << c.name << ": nothing is even synthesized";
        EXPECT_FALSE(narrator->CanSpeak()) << c.name;
    }
    // A phrase made while the switch was on is not played once it is off.
    *state = StateManager{};
    engine->hold = true;
    narrator->Say("A: two, three", Languages::English);
    // The phrase was accepted while the voice was on, so checking the switch in Say alone is not
    // enough; it must also count when the phrase is due to be played.
    state->SwitchVoice();
    engine->hold = false;
    ASSERT_TRUE(speech_kit::Settle(*narrator));
    EXPECT_TRUE(audio->speeches.empty());
}

TEST_F(NarratorTest, WithoutAnEngineOrADeviceItStaysSilent) {
    Narrator mute;
    mute.Say("A: two, three", Languages::English);
    EXPECT_TRUE(mute.Idle());
    // The narrator was built before this swap and still notices it, so it must look up the current
    // output when asked to speak and not keep the one it started with.
    AudioOut::Install(std::make_shared<SilentAudioOut>());  // no sound device
    narrator->Say("A: two, three", Languages::English);
    ASSERT_TRUE(speech_kit::Settle(*narrator));
    EXPECT_TRUE(engine->Texts().empty());
}
