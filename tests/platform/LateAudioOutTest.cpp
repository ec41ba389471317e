// The sound opens after the first frames: what the game asked for before (clips, music, the
// piece wanted, its volume) reaches the real output then, under the ids the game was given.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/LateAudioOut.h"
#include "platform/RecordingAudioOut.h"

namespace {
// Records the music too; its clip ids start past one loaded before, so they differ from ours.
struct RealOut : RecordingAudioOut {
    RealOut() { LoadClip("sounds/already_there.wav"); }
    std::vector<std::string> pieces;
    std::vector<std::pair<int, int>> musicPlays;  // piece, fade
    std::optional<float> volume;
    int LoadMusic(const std::string& path) override {
        if (path.find("missing") != std::string::npos) return -1;
        pieces.push_back(path);
        return static_cast<int>(pieces.size()) + 9;
    }
    void PlayMusic(int piece, int fadeMs) override { musicPlays.emplace_back(piece, fadeMs); }
    bool MusicPlaying() const override { return !musicPlays.empty(); }
    void SetMusicVolume(float v) override { volume = v; }
};
}  // namespace

TEST(LateAudioOutTest, WhatWasAskedBeforeTheDeviceOpensReachesItUnderTheGivenIds) {
    LateAudioOut late;
    EXPECT_TRUE(late.Available()) << "the music must be asked for before the device opens";
    const int click = late.LoadClip("sounds/button_click.wav");
    const int show = late.LoadClip("sounds/menu_show.wav");
    const int missing = late.LoadMusic("sounds/missing.ogg");
    const int theme = late.LoadMusic("sounds/menu_theme.ogg");
    late.SetMusicVolume(0.6f);
    late.PlayMusic(theme, 400);
    EXPECT_TRUE(late.MusicPlaying()) << "wanted, so the music player does not ask again";
    late.Play(click, 1);  // nothing to hear it on yet

    auto real = std::make_shared<RealOut>();
    late.Attach(real);
    EXPECT_EQ(real->loaded, (std::vector<std::string>{"sounds/already_there.wav", "sounds/button_click.wav", "sounds/menu_show.wav"}));
    EXPECT_TRUE(real->played.empty()) << "a clip played before the device opened is not played late";
    EXPECT_EQ(real->musicPlays, (std::vector<std::pair<int, int>>{{10, 400}})) << "the theme, faded in";
    EXPECT_EQ(real->volume, 0.6f);

    late.Play(show, 0.5f);
    late.Play(click, 1);
    late.PlayMusic(missing, 100);  // could not be loaded: nothing to play
    EXPECT_EQ(real->played, (std::vector<std::pair<int, float>>{{2, 0.5f}, {1, 1.0f}}));
    EXPECT_EQ(real->musicPlays.size(), 1u);
    EXPECT_EQ(late.LoadClip("sounds/switching.wav"), 2) << "later clips go straight through, ids as before";
    late.Play(2, 1);
    EXPECT_EQ(real->PlayedPath(2), "sounds/switching.wav");
}

TEST(LateAudioOutTest, MusicStoppedBeforeTheDeviceOpensIsNotStartedAndASilentDeviceSilencesTheGame) {
    LateAudioOut late;
    const int theme = late.LoadMusic("sounds/menu_theme.ogg");
    late.PlayMusic(theme, 400);
    late.FadeOutMusic(200);
    EXPECT_FALSE(late.MusicPlaying());
    auto real = std::make_shared<RealOut>();
    late.Attach(real);
    EXPECT_TRUE(real->musicPlays.empty());

    LateAudioOut silent;
    silent.LoadClip("sounds/button_click.wav");
    silent.Attach(std::make_shared<SilentAudioOut>());
    EXPECT_FALSE(silent.Available()) << "no device or no sound library: the game runs silent";
}
