#pragma once
// An audio output whose device comes after the first frame: the sound library and the device
// are opened off the way to the window's first picture. Until Attach() it keeps what the game
// asks for (the clips and pieces to load, the piece wanted, its volume) and hands all of it to
// the real output then, under ids of its own, so clip ids given out early stay valid. What
// cannot wait (a clip played, speech) is dropped meanwhile: nothing can be heard yet, and the
// first frame comes before any touch.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/AudioOut.h"

class LateAudioOut : public AudioOut {
public:
    // From then on everything goes to `out`; a silent one (no device, no library) makes the
    // game run silent.
    void Attach(std::shared_ptr<AudioOut> out);
    bool Attached() const { return out_ != nullptr; }

    int LoadClip(const std::string& path) override;
    void Play(int clip, float volume) override;
    // Expected until the real output says otherwise, so the music is asked for at the start.
    bool Available() const override { return !out_ || out_->Available(); }
    void Idle() override;
    double SecondsUntilDue() const override;
    void Prepare() override;
    void PlaySpeech(const std::vector<std::int16_t>& samples, int sampleRate) override;
    void StopSpeech() override;
    bool SpeechPlaying() const override;
    int LoadMusic(const std::string& path) override;
    void PlayMusic(int piece, int fadeMs) override;
    void FadeOutMusic(int fadeMs) override;
    bool MusicPlaying() const override;
    void SetMusicVolume(float volume) override;

private:
    static int Mapped(const std::vector<int>& ids, int id);
    std::shared_ptr<AudioOut> out_;
    std::vector<std::string> clipPaths_, musicPaths_;  // loaded before Attach: our first ids
    std::vector<int> clips_, music_;                   // our id -> the real output's
    struct Wanted {
        int piece, fadeMs;
    };
    std::optional<Wanted> wantedMusic_;
    std::optional<float> musicVolume_;
};
