#include "platform/EspeakSpeechEngine.h"

#include <dlfcn.h>
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/Log.h"

namespace {
// The library is one global state: one lock, and the data folder it was last set up with.
std::mutex gLock;
std::optional<std::string> gReadyWith;  // set once set-up succeeded
std::optional<std::string> gFailedWith;
int gSampleRate = 0;

struct Collect {
    std::vector<std::int16_t>* out;
    const std::function<bool()>* cancelled;
};

// The library is loaded the first time something is spoken, not by the loader at every start:
// only the spoken dictation needs it (and the sound libraries it brings).
struct Espeak {
    decltype(&espeak_ng_InitializePath) InitializePath = nullptr;
    decltype(&espeak_Info) Info = nullptr;
    decltype(&espeak_Initialize) Initialize = nullptr;
    decltype(&espeak_SetSynthCallback) SetSynthCallback = nullptr;
    decltype(&espeak_Terminate) Terminate = nullptr;
    decltype(&espeak_SetVoiceByName) SetVoiceByName = nullptr;
    decltype(&espeak_SetParameter) SetParameter = nullptr;
    decltype(&espeak_Synth) Synth = nullptr;
};
constexpr const char* kLibrary = "libespeak-ng.so.1";

// Under gLock; nullptr (said once in the log) when the library cannot be loaded.
const Espeak* Library() {
    static std::optional<Espeak> loaded;
    static bool tried = false;
    if (std::exchange(tried, true)) return loaded ? &*loaded : nullptr;
    void* lib = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);  // kept for the rest of the run
    Espeak e;
    bool all = lib != nullptr;
    auto bind = [&](auto& fn, const char* name) {
        if (all) fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
        all = all && fn;
    };
    bind(e.InitializePath, "espeak_ng_InitializePath");
    bind(e.Info, "espeak_Info");
    bind(e.Initialize, "espeak_Initialize");
    bind(e.SetSynthCallback, "espeak_SetSynthCallback");
    bind(e.Terminate, "espeak_Terminate");
    bind(e.SetVoiceByName, "espeak_SetVoiceByName");
    bind(e.SetParameter, "espeak_SetParameter");
    bind(e.Synth, "espeak_Synth");
    if (!all) {
        const char* why = lib ? "it lacks a function" : dlerror();
        Log::Warning(std::string("No speech library (") + kLibrary + ": " + (why ? why : "not found") +
                     "): the dictation is not spoken");
        return nullptr;
    }
    loaded = e;
    return &*loaded;
}

int OnSamples(short* wav, int count, espeak_EVENT* events) {
    auto* c = events ? static_cast<Collect*>(events->user_data) : nullptr;
    if (!c) return 0;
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
    if (gReadyWith) es->Terminate();
    gReadyWith.reset();
    // The library falls back to other folders and, with no data anywhere, still reports
    // success: look for the phoneme table where it will read it.
    es->InitializePath(dataParent.empty() ? nullptr : dataParent.c_str());
    const char* dataPath = nullptr;
    es->Info(&dataPath);
    std::error_code ec;
    const bool here = dataPath && std::filesystem::is_regular_file(std::filesystem::path(dataPath) / "phontab", ec);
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
    const espeak_ERROR result = es.Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                                             nullptr, &collect);
    if (result != EE_OK || (cancelled && cancelled())) {
        audio.samples.clear();
        return audio;
    }
    audio.sampleRate = gSampleRate;
    return audio;
}
