// The audio device stops while nothing plays and starts again before any sound or music, so
// a still game costs no mixing and no first sound is lost.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>

#include "platform/sdl/SdlAudioOut.h"

TEST(AudioPauseTest, TheDeviceSleepsInSilenceAndWakesForEverySound) {
    std::shared_ptr<AudioOut> out = SdlAudioOut::Open();
    auto* sdl = dynamic_cast<SdlAudioOut*>(out.get());
    ASSERT_NE(sdl, nullptr) << "no audio device, even SDL's dummy one";
    const int clip = sdl->LoadClip(GRIDPAPER_SOURCE_RESOURCES "/sounds/switching.wav");
    const int piece = sdl->LoadMusic(GRIDPAPER_SOURCE_RESOURCES "/sounds/menu_theme.ogg");
    ASSERT_GE(clip, 0);
    ASSERT_GE(piece, 0);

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
