/*
 * Opens a shared library at run time and looks up by name the functions the speech code calls,
 * filling a table of pointers. The table may be used only after a true result: on failure the
 * library is closed again, and pointers already filled in must not be called.
 */
#include "platform/EspeakLibrary.h"

#include <dlfcn.h>

#include <type_traits>

namespace espeak_library {

bool LoadFrom(const std::string& file, Functions& f, std::string& error) {
    void* lib = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);  // kept for the rest of the run
    if (!lib) {
        const char* why = dlerror();
        error = "cannot load " + file + (why ? std::string(" (") + why + ")" : std::string());
        return false;
    }
    bool all = true;
    auto bind = [&](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
        // Only the first missing name goes into the message; later ones are still looked up.
        if (!fn && all) error = file + " has no " + name;
        all = all && fn;
    };
    bind(f.InitializePath, "espeak_ng_InitializePath");
    bind(f.Info, "espeak_Info");
    bind(f.Initialize, "espeak_Initialize");
    bind(f.SetSynthCallback, "espeak_SetSynthCallback");
    bind(f.Terminate, "espeak_Terminate");
    bind(f.SetVoiceByName, "espeak_SetVoiceByName");
    bind(f.SetParameter, "espeak_SetParameter");
    bind(f.Synth, "espeak_Synth");
    if (!all) dlclose(lib);
    return all;
}

}  // namespace espeak_library
