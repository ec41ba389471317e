#pragma once
// Interface sounds through SDL2_mixer (loaded at run time, see MixerLibrary): 16 channels, each clip played on a free one so clips
// overlap; the music channel for the looping pieces. Open() gives a silent output (and says so once in the log) when there is no audio
// device. The application installs the result with AudioOut::Install.
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioOut.h"
#include "platform/sdl/MixerLibrary.h"

class SdlAudioOut : public AudioOut {
public:
    // `mix`: the sound library's functions; without them (it could not be loaded) silent too.
    static std::shared_ptr<AudioOut> Open(const mixer_library::Functions* mix = mixer_library::Get());
    ~SdlAudioOut() override;

    // `path` is a file path, or a path under the resource root.
    int LoadClip(const std::string& path) override;
    void Play(int clip, float volume) override;
    bool Available() const override { return true; }
    // Pauses the device while no channel and no music plays, so a still game costs no mixing;
    // after kCloseAfterSeconds of silence closes it, since SDL's thread still wakes for every
    // buffer of a paused device.
    void Idle() override;
    double SecondsUntilDue() const override;
    // Opens a closed device ahead of the sound a press may bring.
    void Prepare() override { Reopen(); }
    // Starts the device again if it was paused or closed; every kind of playback calls it first.
    void Wake();
    bool DevicePaused() const { return state_ != State::Playing; }
    bool DeviceClosed() const { return state_ == State::Closed; }
    // Tests shorten the silence before the device closes.
    void SetCloseAfter(double seconds) { closeAfter_ = seconds; }
    void PlaySpeech(const std::vector<std::int16_t>& samples, int sampleRate) override;
    void StopSpeech() override;
    bool SpeechPlaying() const override;

    // Music streams from its file on SDL_mixer's music channel.
    int LoadMusic(const std::string& path) override;
    void PlayMusic(int piece, int fadeMs) override;
    void FadeOutMusic(int fadeMs) override;
    bool MusicPlaying() const override;
    void SetMusicVolume(float volume) override;

    static constexpr int kChannels = 16;
    static constexpr int kSpeechChannel = 0;  // reserved: clips never take it
    static constexpr int kChunkFrames = 512;
    static constexpr double kCloseAfterSeconds = 3.0;
    static constexpr double kPlayingCheckSeconds = 0.25;

private:
    explicit SdlAudioOut(const mixer_library::Functions& mix) : mix_(&mix) {}
    const mixer_library::Functions* mix_;
    std::vector<Mix_Chunk*> clips_;
    std::vector<Mix_Music*> music_;
    int musicVolume_ = -1;
    std::map<std::string, int> byPath_;
    enum class State { Playing, Paused, Closed };
    // Opens the mixer again in the format it had, so loaded clips and music stay valid; false
    // when the device cannot be opened (the sound is then dropped).
    bool Reopen();
    void SetUpChannels();
    SDL_AudioDeviceID device_ = 0;  // the mixer's device; 0 when it could not be told
    State state_ = State::Playing;
    double pausedAt_ = 0;           // seconds on SDL's clock
    double closeAfter_ = kCloseAfterSeconds;
    int frequency_ = 0, outChannels_ = 0;
    Uint16 format_ = 0;
    bool reopenFailed_ = false;     // said once in the log
    Mix_Chunk* speech_ = nullptr;
};
