#include "platform/sdl/SdlDevices.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/AudioOut.h"
#include "platform/Haptics.h"
#include "platform/LateAudioOut.h"
#include "platform/sdl/MixerLibrary.h"
#include "platform/sdl/SdlAudioOut.h"
#include "platform/sdl/SdlHaptics.h"

namespace SdlDevices {
Hooks Install() {
    // The sound library loads after the first frame and the device opens when it is there, off
    // the way to the window's first picture (the loader's lock would hold up the frame's own
    // first calls into the libraries it uses); what the game asks for meanwhile waits in `audio`.
    auto audio = std::make_shared<LateAudioOut>();
    AudioOut::Install(audio);
    // Haptics start after the first frames are shown, off the way to them (finding a device
    // reads the system's input devices); nothing can ask for a pulse before the player touches.
    auto haptics = std::make_shared<SdlHaptics>();
    Haptics::Install(haptics);
    Hooks hooks;
    auto frames = std::make_shared<int>(0);
    hooks.everyFrame = [haptics, audio, frames] {
        ++*frames;
        if (*frames == 1) mixer_library::Begin();
        if (!audio->Attached() && mixer_library::Ready()) audio->Attach(SdlAudioOut::Open());
        if (*frames == 3) haptics->Init();  // a frame apart from the rest: each takes milliseconds
        haptics->Tick();
        audio->Idle();
    };
    hooks.secondsUntilDue = [haptics, audio, frames] {
        if (*frames < 3 || !audio->Attached()) return 0.0;  // the frames that open them are due
        return std::min(haptics->SecondsUntilDue(), audio->SecondsUntilDue());
    };
    hooks.onPress = [audio] { audio->Prepare(); };
    hooks.soundAvailable = audio->Available();
    return hooks;
}

void Uninstall() {
    AudioOut::Install(std::make_shared<SilentAudioOut>());
    Haptics::Install(std::make_shared<NullHaptics>());
}
}  // namespace SdlDevices
