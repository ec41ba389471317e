#pragma once
// The window's sound and vibration devices behind the engine's AudioOut and Haptics, for code
// that must not see SDL (the application). Install() puts both in place and returns the window
// loop's hooks for them, which open them after the first frames; Uninstall() puts silent
// stand-ins back before SDL itself closes.
#include <functional>

namespace SdlDevices {
struct Hooks {
    std::function<void()> everyFrame;         // due haptic pulses, audio upkeep
    std::function<double()> secondsUntilDue;  // until the next haptic pulse or audio upkeep, for the loop's sleep
    std::function<void()> onPress;            // a press arrived: the audio device opens ahead of its sound
    bool soundAvailable = false;              // false: the game runs silent (true while the device is still to open)
};
Hooks Install();
void Uninstall();
}  // namespace SdlDevices
