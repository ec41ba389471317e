// The audio device stops while nothing plays, closes after a longer silence, and starts (or
// opens) again before any sound or music, so a still game costs no mixing and no first sound
// is lost.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <tuple>

#include "platform/sdl/SdlAudioOut.h"

namespace {
// The real device (SDL's dummy one in the tests) with a clip and a piece of music loaded.
struct AudioPauseTest : ::testing::Test {
    void SetUp() override {
        out = SdlAudioOut::Open();
        sdl = dynamic_cast<SdlAudioOut*>(out.get());
        ASSERT_NE(sdl, nullptr) << "no audio device, even SDL's dummy one";
        clip = sdl->LoadClip(GRIDPAPER_SOURCE_RESOURCES "/sounds/switching.wav");
        piece = sdl->LoadMusic(GRIDPAPER_SOURCE_RESOURCES "/sounds/menu_theme.ogg");
        ASSERT_GE(clip, 0);
        ASSERT_GE(piece, 0);
    }
    std::shared_ptr<AudioOut> out;
    SdlAudioOut* sdl = nullptr;
    int clip = -1, piece = -1;
};
}  // namespace

TEST_F(AudioPauseTest, TheDeviceSleepsInSilenceAndWakesForEverySound) {

    sdl->Idle();
    EXPECT_TRUE(sdl->DevicePaused()) << "nothing plays";
    sdl->Play(clip, 1);
    EXPECT_FALSE(sdl->DevicePaused()) << "a sound starts the device before it plays";
    EXPECT_GT(Mix_Playing(-1), 0);
    sdl->Idle();
    EXPECT_FALSE(sdl->DevicePaused()) << "the sound still plays";
    Mix_HaltChannel(-1);
    sdl->Idle();
    EXPECT_TRUE(sdl->DevicePaused());

    sdl->PlayMusic(piece, 0);
    EXPECT_FALSE(sdl->DevicePaused()) << "music starts the device too";
    sdl->Idle();
    EXPECT_FALSE(sdl->DevicePaused()) << "and it stays on while the music plays";
    Mix_HaltMusic();
    sdl->Idle();
    EXPECT_TRUE(sdl->DevicePaused());
    out.reset();
}

// SDL's thread keeps waking for a paused device, so a long silence closes it; what was loaded
// before must still play after it opens again, and the music keeps its volume.
TEST_F(AudioPauseTest, ALongSilenceClosesTheDeviceAndTheNextSoundOpensItInTheSameFormat) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    sdl->SetMusicVolume(0.5f);

    sdl->Idle();
    ASSERT_TRUE(sdl->DevicePaused());
    EXPECT_FALSE(sdl->DeviceClosed()) << "a short pause keeps the device open";
    EXPECT_GT(sdl->SecondsUntilDue(), 1.0) << "the loop need not wake soon";
    sdl->SetCloseAfter(0);
    EXPECT_EQ(sdl->SecondsUntilDue(), 0.0);
    sdl->Idle();
    ASSERT_TRUE(sdl->DeviceClosed());
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the mixer is closed";
    EXPECT_FALSE(sdl->SpeechPlaying());
    sdl->Idle();  // nothing to do while closed
    EXPECT_TRUE(sdl->DeviceClosed());

    sdl->Play(clip, 1);
    EXPECT_FALSE(sdl->DevicePaused()) << "the sound opens the device first";
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_LE(sdl->SecondsUntilDue(), SdlAudioOut::kPlayingCheckSeconds)
        << "the sleeping loop must look in while it plays, or the device is never paused again";
    int frequency2 = 0, channels2 = 0;
    Uint16 format2 = 0;
    Mix_QuerySpec(&frequency2, &format2, &channels2);
    EXPECT_EQ(std::tie(frequency2, format2, channels2), std::tie(frequency, format, channels))
        << "the clips were converted to the first format";
    EXPECT_EQ(Mix_AllocateChannels(-1), SdlAudioOut::kChannels);
    Mix_HaltChannel(-1);
    sdl->Idle();
    sdl->Idle();
    ASSERT_TRUE(sdl->DeviceClosed());

    sdl->PlayMusic(piece, 0);
    EXPECT_TRUE(sdl->MusicPlaying());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2) << "the music keeps its volume";
    Mix_HaltMusic();
    sdl->Idle();
    sdl->Idle();
    ASSERT_TRUE(sdl->DeviceClosed());

    sdl->Prepare();
    EXPECT_FALSE(sdl->DeviceClosed()) << "a press opens the device ahead";
    sdl->Idle();
    EXPECT_TRUE(sdl->DevicePaused());
    out.reset();
}
