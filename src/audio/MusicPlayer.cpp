/*
 * Keeps the background music in step with the current scene. Awake makes the first player the
 * shared instance and loads the pieces; Update then asks Wanted each frame and moves playing_ and
 * fadingOut_ towards the answer. A change of piece passes through silence: the old one has to
 * finish fading before the next starts. The volume follows separately, gliding between two levels.
 */
#include "audio/MusicPlayer.h"

#include <algorithm>

#include "model/StateManager.h"
#include "platform/AudioOut.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Time.h"
#include "platform/World.h"

MusicPlayer::MusicPlayer() : stateManager_(StateManager::GetInstance()) {}

std::array<std::string, kMusicPieceCount> MusicPlayer::DefaultPiecePaths() {
    return {"sounds/menu_theme.ogg", "sounds/field_theme.ogg"};
}

AudioOut& MusicPlayer::Out() const { return audioSource ? *audioSource : AudioOut::Instance(); }

void MusicPlayer::Awake() {
    // A player brought by a later scene leaves the first one (and the piece it plays) alone.
    if (MusicPlayer* live = instance.Get(); live && live != this) {
        Node::Destroy(this);
        return;
    }
    instance = this;
    if (World::HasCurrent()) World::Current().DontDestroyOnLoad(GetNode());
    AudioOut& out = Out();
    if (!out.Available()) return;
    for (int i = 0; i < kMusicPieceCount; ++i) {
        const std::string& path = piecePaths[static_cast<size_t>(i)];
        // An id of -1 marks a piece without a file, which Wanted treats as no music.
        ids_[static_cast<size_t>(i)] = path.empty() ? -1 : out.LoadMusic(path);
    }
}

void MusicPlayer::OnDestroy() {
    // A surplus player removed in Awake ends up here too and must not clear the instance or fade
    // its music.
    if (instance.Get() != this) return;
    instance = Handle<MusicPlayer>{};
    if (playing_ != MusicPiece::None) Out().FadeOutMusic(kFadeOutMs);
}

MusicPiece MusicPlayer::Wanted() const {
    // Nothing before the save is read: its music switch may be off.
    if (!stateManager_->wasRun || !stateManager_->menuMusic() || !pieceOfScene || !World::HasCurrent()) return MusicPiece::None;
    const MusicPiece piece = pieceOfScene(World::Current().ActiveSceneIndex());
    // None is tested first because its value of -1 cannot be used as an index.
    if (piece == MusicPiece::None || ids_[static_cast<size_t>(piece)] < 0) return MusicPiece::None;
    return piece;
}

void MusicPlayer::Duck(float seconds) { duckUntil_ = std::max(duckUntil_, Time::timeAsDouble + seconds); }

void MusicPlayer::Update() {
    AudioOut& out = Out();
    if (!out.Available()) return;
    const MusicPiece wanted = Wanted();
    // fadingOut_ keeps the fade from being started again on every frame until the output falls
    // silent.
    if (wanted != playing_ && playing_ != MusicPiece::None && !fadingOut_) {
        out.FadeOutMusic(kFadeOutMs);
        fadingOut_ = true;
    }
    if (fadingOut_ && !out.MusicPlaying()) {
        fadingOut_ = false;
        playing_ = MusicPiece::None;
    }
    if (playing_ == MusicPiece::None && !fadingOut_ && wanted != MusicPiece::None) {
        out.PlayMusic(ids_[static_cast<size_t>(wanted)], kFadeInMs);
        playing_ = wanted;
    }
    // Ducking glides, so the dip under the fanfare or a spoken phrase is a dip and not a cut.
    const bool ducked = held_ || out.SpeechPlaying() || Time::timeAsDouble < duckUntil_;
    const float target = ducked ? kDuckedVolume : kVolume;
    // A negative volume means none has been set yet, so the first update takes the target without
    // a glide.
    if (volume_ < 0) {
        volume_ = target;
    } else {
        // From 0.5 down to 0.15 at 4 a second takes about 0.09 s, or six frames at 60 a second.
        const float step = kVolumePerSecond * Time::deltaTime;
        volume_ = volume_ < target ? std::min(target, volume_ + step) : std::max(target, volume_ - step);
    }
    out.SetMusicVolume(volume_);
}
