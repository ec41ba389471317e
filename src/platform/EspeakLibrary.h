#pragma once
// eSpeak NG, loaded the first time something is spoken instead of by the loader at every start:
// only the spoken dictation needs it (and the sound libraries it brings).
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <string>

namespace espeak_library {

struct Functions {
    decltype(&espeak_ng_InitializePath) InitializePath = nullptr;
    decltype(&espeak_Info) Info = nullptr;
    decltype(&espeak_Initialize) Initialize = nullptr;
    decltype(&espeak_SetSynthCallback) SetSynthCallback = nullptr;
    decltype(&espeak_Terminate) Terminate = nullptr;
    decltype(&espeak_SetVoiceByName) SetVoiceByName = nullptr;
    decltype(&espeak_SetParameter) SetParameter = nullptr;
    decltype(&espeak_Synth) Synth = nullptr;
};

// The library's file, as the package installs it.
inline constexpr const char* kFile = "libespeak-ng.so.1";

// Loads `file` and binds every function; false with the reason when it cannot (the library is
// then not kept loaded).
bool LoadFrom(const std::string& file, Functions& out, std::string& error);

}  // namespace espeak_library
