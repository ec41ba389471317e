/*
 * Loads the mixer library once on a worker thread and gives out its table of functions. Begin
 * starts that load and keeps its result in a shared future; Ready polls the future, while Get and
 * Error block on it. All three call Begin first, so callers need no set order.
 */
#include "platform/sdl/MixerLibrary.h"

#include <SDL.h>

#include <chrono>
#include <future>
#include <mutex>

namespace mixer_library {
namespace {
struct Loaded {
    Functions functions{};
    bool ok = false;
    std::string error;
};

std::once_flag begun;
std::shared_future<Loaded> loading;

Loaded Load(const std::string& file) {
    Loaded out;
    out.ok = LoadFrom(file, out.functions, out.error);
    return out;
}
}  // namespace

bool LoadFrom(const std::string& file, Functions& f, std::string& error) {
    void* lib = SDL_LoadObject(file.c_str());  // kept for the whole run
    if (!lib) {
        error = "cannot load " + file + " (" + SDL_GetError() + ")";
        return false;
    }
    bool all = true;
    auto bind = [&](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(lib, name));
        // `all` is tested before it is updated, so the error names the first missing function,
        // though binding goes on.
        if (!fn && all) error = file + " has no " + name;
        all = all && fn;
    };
    bind(f.OpenAudio, "Mix_OpenAudio");
    bind(f.OpenAudioDevice, "Mix_OpenAudioDevice");
    bind(f.CloseAudio, "Mix_CloseAudio");
    bind(f.QuerySpec, "Mix_QuerySpec");
    bind(f.AllocateChannels, "Mix_AllocateChannels");
    bind(f.ReserveChannels, "Mix_ReserveChannels");
    bind(f.ChannelFinished, "Mix_ChannelFinished");
    bind(f.LoadWAV_RW, "Mix_LoadWAV_RW");
    bind(f.FreeChunk, "Mix_FreeChunk");
    bind(f.PlayChannel, "Mix_PlayChannel");
    bind(f.Playing, "Mix_Playing");
    bind(f.HaltChannel, "Mix_HaltChannel");
    bind(f.Volume, "Mix_Volume");
    bind(f.LoadMUS, "Mix_LoadMUS");
    bind(f.FreeMusic, "Mix_FreeMusic");
    bind(f.FadeInMusic, "Mix_FadeInMusic");
    bind(f.FadeOutMusic, "Mix_FadeOutMusic");
    bind(f.FadingMusic, "Mix_FadingMusic");
    bind(f.PlayingMusic, "Mix_PlayingMusic");
    bind(f.HaltMusic, "Mix_HaltMusic");
    bind(f.VolumeMusic, "Mix_VolumeMusic");
    // Pointers already bound into `f` dangle after this, so `f` must not be used when the result
    // is false.
    if (!all) SDL_UnloadObject(lib);
    return all;
}

void Begin() {
    // call_once holds concurrent callers until `loading` is assigned; share() lets the result be
    // read more than once.
    std::call_once(begun, [] { loading = std::async(std::launch::async, Load, std::string(kFile)).share(); });
}

bool Ready() {
    Begin();
    return loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const Functions* Get() {
    Begin();
    // Refers into the future's shared state, which `loading` keeps alive, so the returned pointer
    // outlasts this call.
    const Loaded& l = loading.get();
    return l.ok ? &l.functions : nullptr;
}

std::string Error() {
    Begin();
    return loading.get().error;
}
}  // namespace mixer_library
