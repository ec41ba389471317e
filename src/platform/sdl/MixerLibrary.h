#pragma once
// SDL_mixer, loaded at run time instead of by the loader at start: with its decoders and a
// synthesizer it brings in a long tail of libraries that nothing before the first sound needs.
// Begin() starts loading it on a worker thread; Get() waits for that and gives its functions,
// or nothing (the reason in Error()) when it cannot be loaded.
#include <SDL_mixer.h>

#include <string>

namespace mixer_library {

struct Functions {
    int (*OpenAudio)(int, Uint16, int, int);
    int (*OpenAudioDevice)(int, Uint16, int, int, const char*, int);
    void (*CloseAudio)();
    int (*QuerySpec)(int*, Uint16*, int*);
    int (*AllocateChannels)(int);
    int (*ReserveChannels)(int);
    void (*ChannelFinished)(void (*)(int));
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int);
    void (*FreeChunk)(Mix_Chunk*);
    int (*PlayChannel)(int, Mix_Chunk*, int);
    int (*Playing)(int);
    int (*HaltChannel)(int);
    int (*Volume)(int, int);
    Mix_Music* (*LoadMUS)(const char*);
    void (*FreeMusic)(Mix_Music*);
    int (*FadeInMusic)(Mix_Music*, int, int);
    int (*FadeOutMusic)(int);
    Mix_Fading (*FadingMusic)();
    int (*PlayingMusic)();
    int (*HaltMusic)();
    int (*VolumeMusic)(int);
};

// The library's file, as the package installs it.
inline constexpr const char* kFile = "libSDL2_mixer-2.0.so.0";

// Loads `file` and binds every function; false with the reason when it cannot.
bool LoadFrom(const std::string& file, Functions& out, std::string& error);

// Loads kFile on a worker thread; idempotent and thread-safe.
void Begin();
// Whether Get() would answer without waiting.
bool Ready();
// Begins the load if nobody did, then waits for it.
const Functions* Get();
std::string Error();

}  // namespace mixer_library
