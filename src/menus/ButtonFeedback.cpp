/*
 * Gives sound and vibration independently: a missing player or service skips only its own half.
 */
#include "menus/ButtonFeedback.h"

#include "model/StateManager.h"

void PlayUnderSoundSwitch(const Handle<SoundPlayer>& player, Sound sound) {
    // The switch is read afresh on each call and passed to Play.
    if (SoundPlayer* p = player.Get()) p->Play(sound, StateManager::GetInstance()->menuSound());
}

void ShortVibrate(const std::shared_ptr<IVibrationService>& vibration) {
    if (vibration) vibration->ShortVibrate();
}

void ClickFeedback(const Handle<SoundPlayer>& player, const std::shared_ptr<IVibrationService>& vibration) {
    PlayUnderSoundSwitch(player, Sound::buttonClick);
    ShortVibrate(vibration);
}
