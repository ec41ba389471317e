#pragma once
// The game's voice. Say() hands a phrase to a worker thread that synthesizes it and posts the
// samples back to the main thread, where they go to the audio output's speech voice; the frame
// never waits for synthesis. A newer phrase cancels an older one, whether it is still being
// made or already playing. Speech is heard only while the sound and voice switches are both on
// and there is an audio device and a speech engine; otherwise the narrator is silent.
// The application installs the process-wide narrator; the dictation voice and the settings
// panel use it through Instance().
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "model/Languages.h"
#include "platform/SpeechEngine.h"

class Narrator : public std::enable_shared_from_this<Narrator> {
public:
    // Without an engine the narrator never speaks.
    explicit Narrator(std::shared_ptr<SpeechEngine> engine = nullptr);
    ~Narrator();
    Narrator(const Narrator&) = delete;
    Narrator& operator=(const Narrator&) = delete;

    static Narrator& Instance();
    static void Install(std::shared_ptr<Narrator> narrator);

    // Main thread. Speaks `text`, cutting whatever is being said.
    void Say(const std::string& text, Languages language);
    // Main thread. Silence now (a scene change, a switch turned off).
    void Stop();

    // Whether a phrase would be heard now: both switches on, an output and an engine.
    bool CanSpeak() const;
    // The last phrase handed to Say that was allowed to speak (tests, "say it again").
    const std::string& LastText() const { return lastText_; }
    // No phrase waiting or being synthesized (tests wait for this, then drain the main thread).
    bool Idle() const;
    // Phrases that reached the audio output.
    int Spoken() const { return spoken_; }

private:
    struct Job {
        std::uint64_t generation;
        std::string text;
        std::string language;
    };
    void Work();

    std::shared_ptr<SpeechEngine> engine_;
    std::atomic<std::uint64_t> generation_{0};
    mutable std::mutex lock_;
    std::condition_variable wake_;
    std::optional<Job> pending_;
    bool busy_ = false;
    bool quit_ = false;
    std::thread worker_;
    std::string lastText_;
    int spoken_ = 0;
};
