/*
 * Moves phrases from the main thread to one worker thread and finished samples back, sharing a
 * single pending slot and a generation counter. Say raises the counter through Stop, fills the
 * slot and wakes the worker; Work synthesizes the job and posts a playback task to the main
 * thread. A job counts only while its generation equals the counter.
 */
#include "speech/Narrator.h"

#include "model/LanguageTable.h"
#include "model/StateManager.h"
#include "platform/AudioOut.h"
#include "platform/MainThread.h"

namespace {
std::shared_ptr<Narrator>& Slot() {
    static std::shared_ptr<Narrator> slot = std::make_shared<Narrator>();
    return slot;
}
}  // namespace

Narrator& Narrator::Instance() { return *Slot(); }
void Narrator::Install(std::shared_ptr<Narrator> narrator) {
    if (Slot()) Slot()->Stop();
    Slot() = narrator ? std::move(narrator) : std::make_shared<Narrator>();
}

Narrator::Narrator(std::shared_ptr<SpeechEngine> engine) : engine_(std::move(engine)) {
    if (engine_) worker_ = std::thread([this] { Work(); });
}

Narrator::~Narrator() {
    {
        std::lock_guard guard(lock_);
        quit_ = true;
        // Makes the cancelled test true for a job still in synthesis, so an engine that polls it
        // can let the join below finish early.
        ++generation_;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

bool Narrator::CanSpeak() const {
    const StateManager* state = StateManager::GetInstance();
    return engine_ && state->menuSound() && state->menuVoice() && AudioOut::Instance().Available();
}

void Narrator::Say(const std::string& text, Languages language) {
    // Comes before the checks, so an empty phrase or a switched-off voice still silences the
    // current one.
    Stop();
    if (text.empty() || !CanSpeak()) return;
    lastText_ = text;
    {
        std::lock_guard guard(lock_);
        // Stop has just raised the counter, say from 4 to 5: this job carries 5, and one in
        // synthesis with 4 is now stale.
        pending_ = Job{generation_.load(), text, LanguageOf(language).voice};
    }
    wake_.notify_one();
}

void Narrator::Stop() {
    {
        std::lock_guard guard(lock_);
        ++generation_;
        pending_.reset();
    }
    AudioOut::Instance().StopSpeech();
}

bool Narrator::Idle() const {
    std::lock_guard guard(lock_);
    return !pending_ && !busy_;
}

void Narrator::Work() {
    std::weak_ptr<Narrator> self;
    for (;;) {
        Job job;
        {
            std::unique_lock guard(lock_);
            wake_.wait(guard, [&] { return quit_ || pending_; });
            if (quit_) return;
            job = std::move(*pending_);
            pending_.reset();
            // Set under the same lock that empties the slot, so Idle never misses a job that has
            // been taken.
            busy_ = true;
        }
        const std::uint64_t generation = job.generation;
        auto cancelled = [this, generation] { return generation_.load() != generation; };
        SpeechAudio audio = engine_->Synthesize(job.text, job.language, cancelled);
        if (!audio.samples.empty() && !cancelled()) {
            // The narrator may be replaced before the main thread drains: hold it weakly.
            self = weak_from_this();
            auto shared = std::make_shared<SpeechAudio>(std::move(audio));
            MainThread::Post([self, generation, shared] {
                auto narrator = self.lock();
                // Tested again because a newer phrase, a Stop or a switch may have come while the
                // task was queued.
                if (!narrator || narrator->generation_.load() != generation || !narrator->CanSpeak()) return;
                AudioOut::Instance().PlaySpeech(shared->samples, shared->sampleRate);
                ++narrator->spoken_;
            });
        }
        // Cleared after the post, so once Idle returns true the playback task is already in the
        // queue.
        std::lock_guard guard(lock_);
        busy_ = false;
    }
}
