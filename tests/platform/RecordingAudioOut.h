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
    // Path of the clip of the i-th play.
    std::string PlayedPath(size_t i) const { return loaded.at(static_cast<size_t>(played.at(i).first)); }
    // Plays of clips whose path contains `part` ("button_click").
    int Count(const std::string& part) const {
        int n = 0;
        for (size_t i = 0; i < played.size(); ++i) n += PlayedPath(i).find(part) != std::string::npos;
        return n;
    }
};
