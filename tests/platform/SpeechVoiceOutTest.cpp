// The mixer's speech voice, on SDL's dummy audio driver (as in CI): a phrase plays beside the
// clips, a newer one replaces it, a stop silences it.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/SdlAudioOut.h"

namespace {
std::vector<std::int16_t> Tone(float seconds, int rate) {
    std::vector<std::int16_t> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.05));
    return s;
}
}  // namespace

TEST(SpeechVoiceOutTest, APhrasePlaysOnItsOwnVoiceAndStops) {
    auto out = SdlAudioOut::Open();
    ASSERT_TRUE(out->Available()) << "the dummy driver gives a device";
    out->PlaySpeech(Tone(2, 22050), 22050);
    EXPECT_TRUE(out->SpeechPlaying());
    const int click = out->LoadClip("sounds/button_click.wav");
    ASSERT_GE(click, 0);
    out->Play(click, 1);
    EXPECT_TRUE(out->SpeechPlaying()) << "a clip does not take the speech voice";
    out->PlaySpeech(Tone(1, 16000), 16000);  // another rate: converted by the mixer
    EXPECT_TRUE(out->SpeechPlaying());
    out->StopSpeech();
    EXPECT_FALSE(out->SpeechPlaying());
    out->PlaySpeech({}, 22050);
    EXPECT_FALSE(out->SpeechPlaying()) << "nothing to say, nothing played";
}
