#pragma once
// Text to speech: one phrase in, mono 16-bit samples out. Called by the narrator's worker
// thread only, never by game code; an engine must not touch the scene.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct SpeechAudio {
    std::vector<std::int16_t> samples;  // mono
    int sampleRate = 0;
};

class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    // Whether a voice can be made at all (the library and its data are there).
    virtual bool Available() = 0;
    // `language` is a locale code ("en", "ru", "uk"). `cancelled` is polled while synthesizing;
    // once it says yes the result is thrown away. Returns no samples on failure or cancel.
    virtual SpeechAudio Synthesize(const std::string& text, const std::string& language,
                                   const std::function<bool()>& cancelled) = 0;
};
