#pragma once
// Vibration through SDL's haptic rumble when a haptic device exists (phones, some gamepads);
// without one every request is a no-op. Patterns with several pulses are scheduled, never
// waited for: the window loop calls Tick() every frame to start the pulses that are due.
#include <SDL.h>

#include <deque>

#include "platform/Haptics.h"

class SdlHaptics : public Haptics {
public:
    ~SdlHaptics() override;
    void Init() override;
    void Vibrate() override { Pulse(0, 400, 0.75f); }
    void Vibrate(int milliseconds) override { Pulse(0, milliseconds, 0.75f); }
    void VibratePop() override { Pulse(0, 50, 0.35f); }
    void VibratePeek() override { Pulse(0, 100, 0.8f); }
    void VibrateNope() override;
    void Tick();
    // Seconds until the next scheduled pulse; infinity when none is.
    double SecondsUntilDue() const;

private:
    struct Scheduled {
        Uint64 at;
        int ms;
        float strength;
    };
    void Pulse(int delayMs, int ms, float strength);
    SDL_Haptic* haptic_ = nullptr;
    bool initialised_ = false;
    std::deque<Scheduled> queue_;
};
