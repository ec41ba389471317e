// The background music through the whole game: which piece plays on which screen, the fade
// between pieces, no restart within the menus, the music switch (and the sound switch that
// leaves the music alone), the dip under the fanfare.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "acceptance/GameHarness.h"
#include "acceptance/LevelScript.h"
#include "audio/MusicPlayer.h"
#include "model/StateManager.h"
#include "platform/Time.h"

namespace {

// An output whose music channel behaves like SDL_mixer's on game time: a fade-out ends the
// piece after its length. Remembers every start and fade.
struct MusicOut : AudioOut {
    struct Call {
        std::string what;  // "play music_theme.ogg" or "fade"
        int ms;
        double at;
    };
    // The index of a path in its list is the handle given to the player, so entries may only be
    // appended.
    std::vector<std::string> clips, pieces;
    std::vector<Call> calls;
    std::vector<float> volumes;
    int playing = -1;
    // Game time at which the current fade is over; negative means that no fade is running.
    double fadeEnd = -1;

    int LoadClip(const std::string& path) override {
        clips.push_back(path);
        return static_cast<int>(clips.size()) - 1;
    }
    void Play(int, float) override {}
    bool Available() const override { return true; }
    int LoadMusic(const std::string& path) override {
        // Keeps just the file name. A path without a slash stays whole, because npos + 1 wraps to
        // 0.
        pieces.push_back(path.substr(path.rfind('/') + 1));
        return static_cast<int>(pieces.size()) - 1;
    }
    void PlayMusic(int piece, int ms) override {
        // Guards the order the player has to keep: fade out, wait until the channel is silent,
        // then start the next piece.
        EXPECT_FALSE(MusicPlaying()) << "a piece started while another still played";
        calls.push_back({"play " + pieces.at(static_cast<size_t>(piece)), ms, Time::timeAsDouble});
        playing = piece;
        fadeEnd = -1;
    }
    void FadeOutMusic(int ms) override {
        calls.push_back({"fade", ms, Time::timeAsDouble});
        fadeEnd = Time::timeAsDouble + ms / 1000.0;
    }
    // Nothing resets the piece when a fade ends; the clock alone decides. A fade of 250 ms begun
    // at 10.0 s counts as playing until 10.25 s.
    bool MusicPlaying() const override { return playing >= 0 && (fadeEnd < 0 || Time::timeAsDouble < fadeEnd); }
    void SetMusicVolume(float v) override { volumes.push_back(v); }
    bool SpeechPlaying() const override { return speaking; }
    bool speaking = false;

    // The piece playing and not fading, or "".
    std::string Now() const { return MusicPlaying() && fadeEnd < 0 ? pieces.at(static_cast<size_t>(playing)) : ""; }
    // Everything that is not a fade is a start, so restarting the same piece is counted too.
    int Starts() const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const Call& c) { return c.what != "fade"; }));
    }
};

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The output has to be in place before the launch, since the first piece already starts
        // there and would otherwise go unrecorded.
        AudioOut::Install(out);
        ASSERT_TRUE(game.Launch().ok);
    }
    void Play(const std::string& script) {
        auto r = game.Run(script);
        ASSERT_TRUE(r.ok) << r.Describe();
    }
    GameHarness game;
    std::shared_ptr<MusicOut> out = std::make_shared<MusicOut>();
};

TEST_F(MusicTest, TheMenusShareOnePieceAndTheFieldFadesToItsOwn) {
    EXPECT_EQ(out->Now(), "menu_theme.ogg");
    ASSERT_EQ(out->Starts(), 1);
    EXPECT_GT(out->calls[0].ms, 0) << "the first piece fades in";

    // Level selection and back, the collection: the same piece goes on, never restarted.
    Play("click EasyButton\nwait 0.5\nclick BackButton\nwait 0.5\nclick MenuButton\nwait 0.5\n"
         "click CollectionButton\nwait 0.5\nclick BackButton\nwait 0.5\nclick EasyButton\nwait 0.5\n");
    EXPECT_EQ(out->Starts(), 1);
    EXPECT_EQ(out->Now(), "menu_theme.ogg");

    // Remembers where the list ends, so that the next two entries are the ones this change of
    // screen caused.
    const size_t before = out->calls.size();
    Play("click 1\nwait 1\n");
    ASSERT_EQ(out->calls.size(), before + 2);
    const auto& fade = out->calls[before];
    const auto& start = out->calls[before + 1];
    EXPECT_EQ(fade.what, "fade");
    EXPECT_EQ(start.what, "play field_theme.ogg");
    // Out, then in: about half a second in all, no cut.
    const double total = start.at - fade.at + start.ms / 1000.0;
    EXPECT_GE(total, 0.4);
    EXPECT_LE(total, 0.7);
    EXPECT_GT(start.ms, 0);

    Play("click BackButton\nwait 1\n");
    EXPECT_EQ(out->Now(), "menu_theme.ogg");
    // Menu, field and menu again: returning from the field is a real start, unlike moving between
    // menus.
    EXPECT_EQ(out->Starts(), 3);
}

TEST_F(MusicTest, TheMusicSwitchAloneStopsAndStartsItAndIsKept) {
    Play("click MenuButton\nwait 0.5\nclick SettingsButton\nwait 0.5\nclick SoundSwitch\nwait 0.5\n");
    EXPECT_EQ(out->Now(), "menu_theme.ogg") << "the sound switch silenced the music";
    EXPECT_EQ(out->Starts(), 1);

    // The wait is kept short so that the fade is seen soon after the click; the longer wait below
    // lets it finish.
    Play("click MusicSwitch\nwait 0.1\n");
    EXPECT_EQ(out->calls.back().what, "fade") << "the switch did not act at once";
    Play("wait 0.5\n");
    EXPECT_EQ(out->Now(), "");
    Play("click MusicSwitch\nwait 0.5\n");
    EXPECT_EQ(out->Now(), "menu_theme.ogg");
    EXPECT_EQ(out->Starts(), 2);

    // Off, and a later start of the game stays silent.
    Play("click MusicSwitch\nwait 0.5\n");
    // Cleared so that the count after the relaunch covers that launch alone. Any start from here
    // on means that the saved switch was not respected.
    out->calls.clear();
    ASSERT_TRUE(game.Relaunch().ok);
    Play("wait 2\n");
    EXPECT_EQ(out->Starts(), 0);
    EXPECT_FALSE(StateManager::GetInstance()->menuMusic());
}

TEST_F(MusicTest, TheFanfareDucksTheMusicAndItComesBack) {
    Play("click EasyButton\nwait 0.5\nclick 1\nwait 1\n");
    ASSERT_EQ(out->Now(), "field_theme.ogg");
    StateManager* state = StateManager::GetInstance();
    std::string script;
    // Builds one script that draws every line of every figure from the level's own data, so the
    // test solves the level without fixed coordinates.
    for (int fi = 0; fi < state->FiguresCount(); ++fi) {
        const Figure& figure = state->GetFigure(fi);
        for (size_t li = 0; li < figure.lines.size(); ++li)
            script += level_script::DrawLine(figure.lines[li], figure.colorIndex, li == 0);
    }
    Play(script);
    // Drops the volumes set so far, so the minimum below comes from the congratulation and not
    // from something earlier.
    out->volumes.clear();
    Play(level_script::AwaitCongratulation());
    ASSERT_NE(game.Active("NextButton"), nullptr);
    ASSERT_FALSE(out->volumes.empty());
    const float lowest = *std::min_element(out->volumes.begin(), out->volumes.end());
    EXPECT_FLOAT_EQ(lowest, MusicPlayer::kDuckedVolume);
    Play("wait 2\n");
    // The last volume set has to be the normal one again, and the piece must still be the one that
    // played before the dip.
    EXPECT_FLOAT_EQ(out->volumes.back(), MusicPlayer::kVolume);
    EXPECT_EQ(out->Now(), "field_theme.ogg") << "the dip restarted or stopped the piece";
}

TEST_F(MusicTest, SpeechDucksTheMusicWhileItPlays) {
    Play("wait 0.5\n");
    ASSERT_FLOAT_EQ(out->volumes.back(), MusicPlayer::kVolume);
    // Set directly on the output and never announced, so the player has to notice speech by asking
    // SpeechPlaying while frames run.
    out->speaking = true;
    Play("wait 0.5\n");
    EXPECT_FLOAT_EQ(out->volumes.back(), MusicPlayer::kDuckedVolume);
    out->speaking = false;
    Play("wait 0.5\n");
    EXPECT_FLOAT_EQ(out->volumes.back(), MusicPlayer::kVolume);
    // Ducking may change the volume only; a second start would mean that the piece was interrupted
    // for the speech.
    EXPECT_EQ(out->Starts(), 1);
}

}  // namespace
