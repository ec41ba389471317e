/*
 * Loads the interface clips once and plays them by Sound value. Awake makes the first player the
 * shared instance, registers it in StateManager and fills the id list that `sounds` looks up. Play
 * resolves the id through that table and, for the fanfare, also asks the music player to lower its
 * volume.
 */
#include "audio/SoundPlayer.h"

#include "audio/MusicPlayer.h"
#include "model/StateManager.h"
#include "platform/AudioOut.h"
#include "platform/Node.h"
#include "platform/World.h"

SoundPlayer::SoundPlayer() : stateManager(StateManager::GetInstance()), sounds(clips) {}

std::array<std::string, kSoundCount> SoundPlayer::DefaultClipPaths() {
    return {"sounds/button_click.wav", "sounds/congratulation.wav", "sounds/menu_show.wav", "sounds/switching.wav"};
}

void SoundPlayer::Awake() {
    // A player brought by a later scene leaves the first one in charge.
    if (SoundPlayer* live = instance.Get(); live && live != this) {
        Node::Destroy(this);
        return;
    }
    instance = this;
    if (World::HasCurrent()) World::Current().DontDestroyOnLoad(GetNode());
    stateManager->soundPlayer = this;
    if (!loaded_) {
        clips = std::make_shared<std::vector<int>>();
        AudioOut& out = audioSource ? *audioSource : AudioOut::Instance();
        // An empty path still adds an entry, so later clips keep their place in Sound order.
        for (const std::string& path : clipPaths) clips->push_back(path.empty() ? -1 : out.LoadClip(path));
        // The table has to be rebuilt because `clips` now points to a new list and the old table
        // still holds the previous one.
        sounds = Sounds(clips);
        loaded_ = true;
    }
}

void SoundPlayer::OnDestroy() {
    if (instance.Get() == this) instance = Handle<SoundPlayer>{};
}

void SoundPlayer::Play(Sound sound, bool enable) { Play(sound, 1.0f, enable); }

void SoundPlayer::Play(Sound sound, float volume, bool enable) {
    if (!enable) return;
    const int clip = sounds[sound];
    if (clip < 0) return;
    AudioOut& out = audioSource ? *audioSource : AudioOut::Instance();
    out.Play(clip, volume);
    // The fanfare stands out over the music: the clip is 1.5 s long.
    if (sound == Sound::congratulation)
        if (MusicPlayer* music = MusicPlayer::Instance()) music->Duck(1.5f);
}
