/*
 * Checks, through an audio output that records what it is asked to do, that the first sound player
 * built stays the only one over scene loads and that it plays the right clip for a sound. The
 * fixture registers two scenes that each build a player. A test loads a scene, lets Frames run and
 * only then reads the shared instance; what it expects is compared with the recorded lists of
 * loaded and played clips.
 */
#include <gtest/gtest.h>

#include "audio/SoundPlayer.h"
#include "layouts/FieldWidgetsLayout.h"
#include "widgets/WidgetScene.h"

namespace {
struct SoundPlayerTest : WidgetScene {
    void SetUp() override {
        WidgetScene::SetUp();
        // Every scene brings its own player, as the game's scenes may.
        for (int index : {0, 1})
            world.RegisterScene(index, [](World&, Node* root) { field_widgets::BuildSoundPlayer(root); });
    }
};
}  // namespace

TEST_F(SoundPlayerTest, FirstPlayerStaysInChargeAcrossSceneLoads) {
    world.LoadSceneNow(0);
    Frames();
    SoundPlayer* first = SoundPlayer::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(state->soundPlayer.Get(), first);
    EXPECT_TRUE(world.PersistentRoot()->IsAncestorOf(first->GetNode()));
    EXPECT_EQ(audio->loaded, (std::vector<std::string>{"sounds/button_click.wav", "sounds/congratulation.wav",
                                                       "sounds/menu_show.wav", "sounds/switching.wav"}));

    // Scene 1 and then a second load of scene 0 both build a rival player, so a new scene and a
    // repeated one are covered.
    for (int index : {1, 0}) {
        world.LoadSceneNow(index);
        Frames(2);
        EXPECT_EQ(SoundPlayer::Instance(), first);
        EXPECT_EQ(state->soundPlayer.Get(), first);
        std::vector<SoundPlayer*> players;
        world.SceneRoot()->GetComponentsInChildren<SoundPlayer>(players, true);
        world.PersistentRoot()->GetComponentsInChildren<SoundPlayer>(players, true);
        EXPECT_EQ(players, std::vector<SoundPlayer*>{first});
    }
    EXPECT_EQ(audio->loaded.size(), 4u);  // the later players loaded nothing
}

TEST_F(SoundPlayerTest, PlaysEachClipInSoundOrderOverlappingAndSilentWhenDisabled) {
    world.LoadSceneNow(0);
    Frames();
    SoundPlayer* player = SoundPlayer::Instance();
    ASSERT_NE(player, nullptr);

    for (Sound s : {Sound::buttonClick, Sound::congratulation, Sound::menuShow, Sound::switching})
        player->Play(s, false);
    player->Play(Sound::congratulation, 0.5f, false);
    // The recorded list only grows, so it has to be empty here for the indices 0 to 4 below to fit
    // the enabled calls.
    EXPECT_TRUE(audio->played.empty());

    player->Play(Sound::menuShow, true);
    player->Play(Sound::buttonClick, 0.2f, true);
    player->Play(Sound::buttonClick, 0.2f, true);  // a second click right away is a second voice
    player->Play(Sound::switching, true);
    player->Play(Sound::congratulation, true);
    // Stops the test on a wrong count, since the next lines index five entries.
    ASSERT_EQ(audio->played.size(), 5u);
    const std::vector<std::string> paths{audio->PlayedPath(0), audio->PlayedPath(1), audio->PlayedPath(2),
                                         audio->PlayedPath(3), audio->PlayedPath(4)};
    EXPECT_EQ(paths, (std::vector<std::string>{"sounds/menu_show.wav", "sounds/button_click.wav",
                                               "sounds/button_click.wav", "sounds/switching.wav",
                                               "sounds/congratulation.wav"}));
    // The overload without a volume plays at 1.0.
    EXPECT_FLOAT_EQ(audio->played[0].second, 1.0f);
    EXPECT_FLOAT_EQ(audio->played[1].second, 0.2f);
}

TEST_F(SoundPlayerTest, AClipThatFailedToLoadIsSkipped) {
    struct NoClips : RecordingAudioOut {
        int LoadClip(const std::string& path) override {
            loaded.push_back(path);
            return -1;
        }
    };
    auto none = std::make_shared<NoClips>();
    // Goes in before the scene load, because the clips are loaded while the scene's player comes
    // up.
    AudioOut::Install(none);
    world.LoadSceneNow(0);
    Frames();
    ASSERT_NE(SoundPlayer::Instance(), nullptr);
    SoundPlayer::Instance()->Play(Sound::buttonClick, true);
    EXPECT_TRUE(none->played.empty());
}
