#pragma once
// Named haptic patterns for buttons and drawing events. One instance for the whole run, handed
// out by the service wiring through Construct(...). Every pattern is silent while vibration is
// switched off in the settings.
class IVibrationService {
public:
    virtual ~IVibrationService() = default;
    virtual void TapVibrateCustom() = 0;
    virtual void StandardVibrate() = 0;
    virtual void Vibrate(int milliseconds) = 0;
    virtual void ShortVibrate() = 0;
    virtual void ThreeShortsVibrate() = 0;
    virtual void Init() = 0;
};
