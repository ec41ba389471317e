/*
 * Turns each pattern request into one call on the haptics layer. The pattern methods share
 * Prepare, which handles the first start and reads the setting afresh, and Out, which picks the
 * layer to use.
 */
#include "audio/VibrationService.h"

#include "model/StateManager.h"
#include "platform/Haptics.h"

VibrationService::VibrationService() : _stateManager(StateManager::GetInstance()) {}

VibrationService::VibrationService(Haptics* haptics) : _stateManager(StateManager::GetInstance()), haptics_(haptics) {}

Haptics& VibrationService::Out() const { return haptics_ ? *haptics_ : Haptics::Instance(); }

bool VibrationService::Prepare() {
    if (!_isInited) {
        Out().Init();
        _isInited = true;
    }
    return _stateManager->menuVibration();
}

// Calls the layer each time, unlike Prepare. Setting the flag keeps a later pattern from
// initialising it again.
void VibrationService::Init() {
    Out().Init();
    _isInited = true;
}

void VibrationService::StandardVibrate() {
    if (Prepare()) Out().Vibrate();
}

void VibrationService::Vibrate(int milliseconds) {
    if (Prepare()) Out().Vibrate(milliseconds);
}

void VibrationService::TapVibrateCustom() {
    if (Prepare()) Out().Vibrate(kInputTime);
}

void VibrationService::TapPopVibrate() {
    if (Prepare()) Out().VibratePop();
}

void VibrationService::ShortVibrate() {
    if (Prepare()) Out().VibratePeek();
}

void VibrationService::ThreeShortsVibrate() {
    if (Prepare()) Out().VibrateNope();
}
