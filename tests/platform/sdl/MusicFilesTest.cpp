// The committed music decodes, loops without a seam and sits well under the interface sounds.
// Decoded by SDL_mixer (dummy audio driver) at the rate and format the game opens.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio/MusicPlayer.h"

namespace {

struct Decoded {
    std::vector<float> samples;  // mono, -1..1
    double Seconds() const { return samples.size() / 44100.0; }
};

double Db(double x) { return 20 * std::log10(std::max(x, 1e-9)); }

double Rms(const std::vector<float>& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(to - from));
}

class MusicFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    static Decoded Load(const std::string& resource) {
        const std::string path = std::string(GRIDPAPER_SOURCE_RESOURCES) + "/" + resource;
        Decoded d;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        EXPECT_NE(chunk, nullptr) << path << ": " << Mix_GetError();
        if (!chunk) return d;
        const auto* pcm = reinterpret_cast<const Sint16*>(chunk->abuf);
        d.samples.reserve(chunk->alen / 2);
        for (Uint32 i = 0; i < chunk->alen / 2; ++i) d.samples.push_back(pcm[i] / 32768.0f);
        Mix_FreeChunk(chunk);
        return d;
    }
};

TEST_F(MusicFiles, EachPieceDecodesLoopsAndSitsUnderTheEffects) {
    // The quietest interface sound, as loud as the game plays it.
    double effects = 1;
    for (const char* clip : {"sounds/button_click.wav", "sounds/menu_show.wav", "sounds/switching.wav"}) {
        const Decoded d = Load(clip);
        ASSERT_FALSE(d.samples.empty());
        effects = std::min(effects, Rms(d.samples, 0, d.samples.size()));
    }
    for (const std::string& piece : MusicPlayer::DefaultPiecePaths()) {
        SCOPED_TRACE(piece);
        const Decoded d = Load(piece);
        ASSERT_FALSE(d.samples.empty());
        const std::vector<float>& s = d.samples;
        EXPECT_GE(d.Seconds(), 60);
        EXPECT_LE(d.Seconds(), 90);

        const double rms = Db(Rms(s, 0, s.size()));
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        EXPECT_GE(rms, -24);
        EXPECT_LE(rms, -18);
        EXPECT_LE(Db(peak), -3);
        // As played (the music channel's volume), clearly under the interface sounds.
        EXPECT_LE(rms + Db(MusicPlayer::kVolume), Db(effects) - 3);

        // The loop: the step from the last sample to the first is like any other step, and the
        // music neither fades out at its end nor starts from silence.
        std::vector<float> steps;
        steps.reserve(s.size());
        for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
        const float usual = steps[steps.size() * 999 / 1000];
        EXPECT_LE(std::fabs(s.back() - s.front()), usual) << "a jump where the loop joins";
        const size_t edge = 44100 / 10;
        const double head = Db(Rms(s, 0, edge)), tail = Db(Rms(s, s.size() - edge, s.size()));
        EXPECT_GT(head, -45) << "silence where the loop starts";
        EXPECT_GT(tail, -45) << "silence where the loop ends";
    }
}

}  // namespace
