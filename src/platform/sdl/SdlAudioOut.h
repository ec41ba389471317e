#pragma once
// Interface sounds through SDL2_mixer: 16 channels, each clip played on a free one so clips
// overlap; the music channel for the looping pieces. Open() gives a silent output (and says so once in the log) when there is no audio
// device. The application installs the result with AudioOut::Install.
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioOut.h"

class SdlAudioOut : public AudioOut {
public:
    static std::shared_ptr<AudioOut> Open();
    ~SdlAudioOut() override;

    // `path` is a file path, or a path under the resource root.
    int LoadClip(const std::string& path) override;
    void Play(int clip, float volume) override;
    bool Available() const override { return true; }
    // Pauses the device while no channel and no music plays, so a still game costs no mixing.
    void Idle() override;
    // Starts the device again if it was paused; every kind of playback calls it first.
    void Wake();
    bool DevicePaused() const { return paused_; }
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

private:
    SdlAudioOut() = default;
    std::vector<Mix_Chunk*> clips_;
    std::vector<Mix_Music*> music_;
    int musicVolume_ = -1;
    std::map<std::string, int> byPath_;
    SDL_AudioDeviceID device_ = 0;  // the mixer's device; 0 when it could not be told
    bool paused_ = false;
    Mix_Chunk* speech_ = nullptr;
};
