#pragma once
// The feedback every menu control gives before it acts: its sound, only while the sound switch
// is on, then a short vibration (the service itself stays silent while vibration is off).
#include <memory>

#include "audio/IVibrationService.h"
#include "audio/Sound.h"
#include "audio/SoundPlayer.h"
#include "platform/LifeToken.h"

void PlayUnderSoundSwitch(const Handle<SoundPlayer>& player, Sound sound);
void ShortVibrate(const std::shared_ptr<IVibrationService>& vibration);
// Both, in that order.
void ClickFeedback(const Handle<SoundPlayer>& player, const std::shared_ptr<IVibrationService>& vibration);
