/*
 * Turns text into 16-bit samples through a speech library that has a single global state. Both
 * public methods take the same lock and go through SetUp, which loads the library, checks its data
 * folder and initializes it, or returns at once when the same folder already succeeded or just
 * failed. Synthesize then sets voice, rate and pitch, and the library hands the samples back piece
 * by piece through OnSamples.
 */
#include "platform/EspeakSpeechEngine.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/EspeakLibrary.h"
#include "platform/Log.h"

namespace {
// The library is one global state: one lock, and the data folder it was last set up with.
std::mutex gLock;
std::optional<std::string> gReadyWith;  // set once set-up succeeded
// Holds only the latest folder that failed, so a repeated request neither tries nor logs again. A
// later success clears it.
std::optional<std::string> gFailedWith;
int gSampleRate = 0;

// Travels through the library as user data. It holds plain pointers, so the samples and the cancel
// function must outlive the Synth call.
struct Collect {
    std::vector<std::int16_t>* out;
    const std::function<bool()>* cancelled;
};

using Espeak = espeak_library::Functions;

// Under gLock; nullptr (said once in the log) when the library cannot be loaded.
const Espeak* Library() {
    static std::optional<Espeak> loaded;
    static bool tried = false;
    // The first call finds false and goes on to load; later ones get the remembered outcome, so a
    // failed load is not tried again in this run.
    if (std::exchange(tried, true)) return loaded ? &*loaded : nullptr;
    Espeak e;
    std::string error;
    if (!espeak_library::LoadFrom(espeak_library::kFile, e, error)) {
        Log::Warning("No speech library (" + error + "): the dictation is not spoken");
        return nullptr;
    }
    loaded = e;
    return &*loaded;
}

int OnSamples(short* wav, int count, espeak_EVENT* events) {
    auto* c = events ? static_cast<Collect*>(events->user_data) : nullptr;
    if (!c) return 0;
    // An empty function means the caller cannot cancel. It is called with gLock held, so it must
    // not call back into an engine: the lock is not recursive.
    if (*c->cancelled && (*c->cancelled)()) return 1;  // stops the synthesis
    if (wav && count > 0) c->out->insert(c->out->end(), wav, wav + count);
    return 0;
}

// Under gLock.
bool SetUp(const std::string& dataParent) {
    if (gReadyWith == dataParent) return true;
    if (gFailedWith == dataParent) return false;
    const Espeak* es = Library();
    if (!es) {
        gFailedWith = dataParent;
        return false;
    }
    // Moving to another folder closes the old set-up first. Clearing gReadyWith here means a
    // failure below cannot leave the old folder marked as ready.
    if (gReadyWith) es->Terminate();
    gReadyWith.reset();
    // The library falls back to other folders and, with no data anywhere, still reports
    // success: look for the phoneme table where it will read it.
    es->InitializePath(dataParent.empty() ? nullptr : dataParent.c_str());
    const char* dataPath = nullptr;
    es->Info(&dataPath);
    std::error_code ec;
    const bool here = dataPath && std::filesystem::is_regular_file(std::filesystem::path(dataPath) / "phontab", ec);
    // With a folder asked for, the data found must be that very folder: for "/a" the library has
    // to report "/a/espeak-ng-data", and a fallback to the system's voices counts as failure.
    const bool asked = dataParent.empty() ||
                       std::filesystem::equivalent(std::filesystem::path(dataParent) / "espeak-ng-data", dataPath ? dataPath : "", ec);
    if (!here || !asked) {
        gFailedWith = dataParent;
        Log::Warning("No speech data: the dictation is not spoken");
        return false;
    }
    const int rate = es->Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, dataParent.empty() ? nullptr : dataParent.c_str(),
                                       espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
        gFailedWith = dataParent;
        Log::Warning("No speech data: the dictation is not spoken");
        return false;
    }
    gSampleRate = rate;
    es->SetSynthCallback(OnSamples);
    gReadyWith = dataParent;
    gFailedWith.reset();
    return true;
}
}  // namespace

EspeakSpeechEngine::EspeakSpeechEngine(std::string dataParent) : dataParent_(std::move(dataParent)) {}

bool EspeakSpeechEngine::Available() {
    std::lock_guard lock(gLock);
    return SetUp(dataParent_);
}

SpeechAudio EspeakSpeechEngine::Synthesize(const std::string& text, const std::string& language,
                                           const std::function<bool()>& cancelled) {
    SpeechAudio audio;
    std::lock_guard lock(gLock);
    if (text.empty() || !SetUp(dataParent_)) return audio;
    const Espeak& es = *Library();  // SetUp succeeded, so it is loaded
    if (es.SetVoiceByName(language.c_str()) != EE_OK) {
        Log::Warning("No speech voice for \"" + language + "\"");
        return audio;
    }
    es.SetParameter(espeakRATE, kRate, 0);
    es.SetParameter(espeakPITCH, kPitch, 0);
    Collect collect{&audio.samples, &cancelled};
    // The size includes the closing zero. Output is synchronous, so the callbacks are over when
    // this returns and `collect` can live on the stack.
    const espeak_ERROR result = es.Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                                             nullptr, &collect);
    // A cancelled run may have left part of the speech in the buffer, so cancellation is asked
    // once more and the part is dropped.
    if (result != EE_OK || (cancelled && cancelled())) {
        audio.samples.clear();
        return audio;
    }
    audio.sampleRate = gSampleRate;
    return audio;
}
