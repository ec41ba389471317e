#pragma once
// IVibrationService over the haptics layer. The first request initialises the haptics layer
// (even with vibration switched off); each request then plays only while
// StateManager.menuVibration is on, so a switch in the settings takes effect at once.
#include "audio/IVibrationService.h"

class Haptics;
class StateManager;

class VibrationService : public IVibrationService {
public:
    static constexpr int kInputTime = 50;  // ms, the pulse of TapVibrateCustom

    VibrationService();
    // Tests pass their own haptics layer; otherwise Haptics::Instance() at each request.
    explicit VibrationService(Haptics* haptics);

    void TapVibrateCustom() override;   // one 50 ms pulse
    void StandardVibrate() override;    // the device's default vibration
    void Vibrate(int milliseconds) override;
    void ShortVibrate() override;       // a short, firm tap
    void ThreeShortsVibrate() override; // the refusal pattern
    void Init() override;
    void TapPopVibrate();               // a light tap

    bool IsInited() const { return _isInited; }

private:
    Haptics& Out() const;
    // Initialises on first use; true when the pattern should play.
    bool Prepare();

    bool _isInited = false;
    StateManager* _stateManager;
    Haptics* haptics_ = nullptr;
};
