// The sound library is loaded at run time: a missing or wrong library is told apart in the
// reason, and the sound output then opens silent (the game plays on) and says why in the log.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/sdl/MixerLibrary.h"
#include "platform/sdl/SdlAudioOut.h"

TEST(MixerLibraryTest, TheInstalledLibraryBindsAndAMissingOrWrongOneSaysWhy) {
    mixer_library::Functions f{};
    std::string error;
    EXPECT_TRUE(mixer_library::LoadFrom(mixer_library::kFile, f, error)) << error;
    EXPECT_NE(f.OpenAudio, nullptr);
    EXPECT_NE(f.VolumeMusic, nullptr);

    error.clear();
    EXPECT_FALSE(mixer_library::LoadFrom("libSDL2_mixer-2.0.so.99", f, error));
    EXPECT_NE(error.find("cannot load libSDL2_mixer-2.0.so.99"), std::string::npos) << error;

    error.clear();
    EXPECT_FALSE(mixer_library::LoadFrom("libSDL2-2.0.so.0", f, error)) << "SDL itself has no mixer";
    EXPECT_EQ(error, "libSDL2-2.0.so.0 has no Mix_OpenAudio");
}

TEST(MixerLibraryTest, WithoutTheLibraryTheSoundIsSilentAndTheLogSaysWhy) {
    Log::SetQuiet(true);
    Log::ClearRecent();
    auto out = SdlAudioOut::Open(nullptr);
    EXPECT_FALSE(out->Available());
    bool said = false;
    for (const auto& e : Log::Recent()) said = said || e.text.rfind("No sound library: ", 0) == 0;
    EXPECT_TRUE(said);
    Log::SetQuiet(false);
}
