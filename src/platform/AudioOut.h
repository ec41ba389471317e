#pragma once
// Audio output: clips loaded by path, played once with a volume factor, overlapping; one
// music channel that streams a looping piece, fading in and out on its own; and one speech voice.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

class AudioOut {
public:
    virtual ~AudioOut() = default;
    // Returns a clip id, or -1 when the clip cannot be loaded.
    virtual int LoadClip(const std::string& path) = 0;
    virtual void Play(int clip, float volume) = 0;
    virtual bool Available() const = 0;
    // Called by the window's frame loop after each frame: an output may stop its device while
    // nothing plays (Play starts it again first).
    virtual void Idle() {}
    // Seconds until Idle() has work due (closing a device silent long enough); the sleeping
    // frame loop wakes for it.
    virtual double SecondsUntilDue() const { return std::numeric_limits<double>::infinity(); }
    // Called on a press, before the frame that handles it: an output whose device is closed
    // opens it now, so the sound the press brings starts in time.
    virtual void Prepare() {}
    // Speech has a voice of its own: a new phrase cuts the one still playing, clips keep
    // playing beside it. Mono 16-bit samples at `sampleRate`.
    virtual void PlaySpeech(const std::vector<std::int16_t>& samples, int sampleRate) { (void)samples, (void)sampleRate; }
    virtual void StopSpeech() {}
    virtual bool SpeechPlaying() const { return false; }

    // --- music (one piece at a time, looped; the MusicPlayer drives it) ---
    // Returns a piece id, or -1 when the file cannot be opened.
    virtual int LoadMusic(const std::string& path) { (void)path; return -1; }
    // Starts `piece` from its beginning, looping for ever, fading in over `fadeMs`.
    virtual void PlayMusic(int piece, int fadeMs) { (void)piece; (void)fadeMs; }
    // Fades the playing piece out over `fadeMs`, then it stops.
    virtual void FadeOutMusic(int fadeMs) { (void)fadeMs; }
    // True while a piece plays or fades.
    virtual bool MusicPlaying() const { return false; }
    // Volume of the music channel, 0 to 1, on top of any fade.
    virtual void SetMusicVolume(float volume) { (void)volume; }

    // The process-wide output the backend installs (silent until one is installed).
    static AudioOut& Instance();
    static void Install(std::shared_ptr<AudioOut> out);
};

// Plays nothing; records what was asked (tests, no audio device).
class SilentAudioOut : public AudioOut {
public:
    int LoadClip(const std::string&) override { return loaded++; }
    void Play(int clip, float volume) override { lastClip = clip; lastVolume = volume; ++plays; }
    bool Available() const override { return false; }
    void PlaySpeech(const std::vector<std::int16_t>& samples, int) override { ++speeches, lastSpeechSamples = samples.size(); }
    void StopSpeech() override { ++speechStops; }
    int loaded = 0, plays = 0, lastClip = -1, speeches = 0, speechStops = 0;
    size_t lastSpeechSamples = 0;
    float lastVolume = 0;
};
