#pragma once
// An audio output that remembers the clips loaded and every play (clip and volume), for tests
// that check which sounds a scene makes. Every headless scene kit installs one.
#include <string>
#include <utility>
#include <vector>

#include "platform/AudioOut.h"

struct RecordingAudioOut : AudioOut {
    std::vector<std::string> loaded;
    std::vector<std::pair<int, float>> played;  // clip id, volume
    int LoadClip(const std::string& path) override {
        loaded.push_back(path);
        return static_cast<int>(loaded.size()) - 1;
    }
    void Play(int clip, float volume) override { played.emplace_back(clip, volume); }
    bool Available() const override { return true; }
    // Speech: the sample count of every phrase played, and the stops.
    std::vector<size_t> speeches;
    int speechStops = 0;
    void PlaySpeech(const std::vector<std::int16_t>& samples, int) override { speeches.push_back(samples.size()); }
    void StopSpeech() override { ++speechStops; }
    // Path of the clip of the i-th play.
    std::string PlayedPath(size_t i) const { return loaded.at(static_cast<size_t>(played.at(i).first)); }
    // Plays of clips whose path contains `part` ("button_click").
    int Count(const std::string& part) const {
        int n = 0;
        for (size_t i = 0; i < played.size(); ++i) n += PlayedPath(i).find(part) != std::string::npos;
        return n;
    }
};
