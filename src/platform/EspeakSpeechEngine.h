#pragma once
// The speech engine on eSpeak NG (the library, with the voices of espeak-ng-data). The library
// keeps one global state, so every instance shares it behind one lock; it is set up on first
// use, on the calling (worker) thread. A missing data folder makes Available() false and is
// logged once.
#include "platform/SpeechEngine.h"

class EspeakSpeechEngine : public SpeechEngine {
public:
    // `dataParent` is the folder that holds espeak-ng-data; empty for the system's.
    explicit EspeakSpeechEngine(std::string dataParent = {});
    bool Available() override;
    SpeechAudio Synthesize(const std::string& text, const std::string& language,
                           const std::function<bool()>& cancelled) override;

    // Words per minute and pitch (0 to 100, 50 is the voice's own). Slower and a little
    // higher than the defaults: clear for a six-year-old without sounding like a cartoon.
    static constexpr int kRate = 135;
    static constexpr int kPitch = 58;

private:
    std::string dataParent_;
};
