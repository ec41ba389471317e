#pragma once
// Audio output: clips loaded by path, played once with a volume factor, overlapping.
#include <memory>
#include <string>

class AudioOut {
public:
    virtual ~AudioOut() = default;
    // Returns a clip id, or -1 when the clip cannot be loaded.
    virtual int LoadClip(const std::string& path) = 0;
    virtual void Play(int clip, float volume) = 0;
    virtual bool Available() const = 0;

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
    int loaded = 0, plays = 0, lastClip = -1;
    float lastVolume = 0;
};
