#include "platform/sdl/SdlDevices.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/AudioOut.h"
#include "platform/Haptics.h"
#include "platform/sdl/SdlAudioOut.h"
#include "platform/sdl/SdlHaptics.h"

namespace SdlDevices {
Hooks Install() {
    std::shared_ptr<AudioOut> audio = SdlAudioOut::Open();
    AudioOut::Install(audio);
    // Haptics start after the first frame is shown, off the way to it (finding a device reads
    // the system's input devices); nothing can ask for a pulse before the player touches.
    auto haptics = std::make_shared<SdlHaptics>();
    Haptics::Install(haptics);
    Hooks hooks;
    hooks.everyFrame = [haptics, audio, started = false]() mutable {
        if (!std::exchange(started, true)) haptics->Init();
        haptics->Tick();
        audio->Idle();
    };
    hooks.secondsUntilDue = [haptics, audio] { return std::min(haptics->SecondsUntilDue(), audio->SecondsUntilDue()); };
    hooks.onPress = [audio] { audio->Prepare(); };
    hooks.soundAvailable = audio->Available();
    return hooks;
}

void Uninstall() {
    AudioOut::Install(std::make_shared<SilentAudioOut>());
    Haptics::Install(std::make_shared<NullHaptics>());
}
}  // namespace SdlDevices
