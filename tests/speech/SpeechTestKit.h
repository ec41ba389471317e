#pragma once
// A speech engine for tests: it "synthesizes" 100 samples per character of the text, records
// every phrase it is given, and, while `hold` is set, waits (polling the cancel flag) until the
// test lets it go, so a test can start a newer phrase while an older one is being made.
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/MainThread.h"
#include "platform/SpeechEngine.h"
#include "speech/Narrator.h"

struct ScriptedSpeechEngine : SpeechEngine {
    std::atomic<bool> hold{false};
    std::atomic<int> started{0};
    std::atomic<int> cancelled{0};
    std::mutex lock;
    std::vector<std::string> texts;  // as given, in order
    std::vector<std::string> languages;

    bool Available() override { return true; }
    SpeechAudio Synthesize(const std::string& text, const std::string& language,
                           const std::function<bool()>& isCancelled) override {
        {
            std::lock_guard g(lock);
            texts.push_back(text);
            languages.push_back(language);
        }
        ++started;
        while (hold && !isCancelled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (isCancelled()) {
            ++cancelled;
            return {};
        }
        return {std::vector<std::int16_t>(text.size() * 100, 1000), 22050};
    }
    std::vector<std::string> Texts() {
        std::lock_guard g(lock);
        return texts;
    }
};

namespace speech_kit {
// Waits for the narrator's worker, then runs what it posted to the main thread.
inline bool Settle(Narrator& narrator) {
    for (int i = 0; i < 2000 && !narrator.Idle(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    MainThread::Drain();
    return narrator.Idle();
}
}  // namespace speech_kit
