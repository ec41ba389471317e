/*
 * Runs the real speech engine and judges its output by length and loudness, since exact samples
 * depend on the installed voices. One test measures phrases in three languages, one cancels from
 * the start, and one points the engine at a missing data folder and reads the log for the notice.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/EspeakSpeechEngine.h"
#include "platform/Log.h"

namespace {
// Root mean square as a loudness measure: {3, 4} gives sqrt(25 / 2), about 3.5. The sum is a
// double so that a long phrase cannot overflow it, and an empty phrase counts as 0 instead of
// dividing by zero.
double Rms(const std::vector<std::int16_t>& s) {
    double sum = 0;
    for (std::int16_t v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}
}  // namespace

// The real library and voices: each language gives a phrase that is heard and about as long
// as a teacher would take to say it.
TEST(SpeechSynthesisTest, EachLanguageGivesAPlausibleNonSilentPhrase) {
    EspeakSpeechEngine engine;
    ASSERT_TRUE(engine.Available());
    struct Case {
        const char* language;
        const char* text;
    };
    const Case cases[] = {{"en", "A: two, three"}, {"ru", "А: минус два, три"}, {"uk", "Б: нуль, десять"}};
    for (const Case& c : cases) {
        const SpeechAudio audio = engine.Synthesize(c.text, c.language, [] { return false; });
        // Fatal, because the rate is the divisor on the next line.
        ASSERT_GT(audio.sampleRate, 8000) << c.language;
        const double seconds = static_cast<double>(audio.samples.size()) / audio.sampleRate;
        EXPECT_GT(seconds, 0.8) << c.language;
        EXPECT_LT(seconds, 5.0) << c.language;
        EXPECT_GT(Rms(audio.samples), 800) << c.language << ": silent";
    }
    // A longer phrase takes longer.
    const auto shortOne = engine.Synthesize("A: two, three", "en", [] { return false; });
    const auto longOne = engine.Synthesize("A: two, three. Now draw the line.", "en", [] { return false; });
    // Sample counts stand for duration here: if the short phrase has 20000 samples, the long one
    // needs more than 30000.
    EXPECT_GT(longOne.samples.size(), shortOne.samples.size() * 3 / 2);
}

TEST(SpeechSynthesisTest, ACancelledPhraseGivesNothing) {
    EspeakSpeechEngine engine;
    const SpeechAudio audio = engine.Synthesize("A: two, three. Now draw the line.", "en", [] { return true; });
    EXPECT_TRUE(audio.samples.empty());
}

TEST(SpeechSynthesisTest, WithoutTheVoiceDataTheEngineIsSilentAndSaysSoOnce) {
    Log::SetQuiet(true);
    Log::ClearRecent();
    EspeakSpeechEngine missing("/nonexistent/gridpaper-speech");
    EXPECT_FALSE(missing.Available());
    EXPECT_TRUE(missing.Synthesize("A: two, three", "en", [] { return false; }).samples.empty());
    // Construction, Available and Synthesize together may log the notice only once.
    EXPECT_EQ(Log::Count("No speech data: the dictation is not spoken"), 1);
    // The system's data still works afterwards.
    EspeakSpeechEngine system;
    EXPECT_FALSE(system.Synthesize("A: two", "en", [] { return false; }).samples.empty());
    Log::SetQuiet(false);
}
