/*
 * Stands in for a real audio output until one is attached. Loads made early put a path in a queue
 * and a placeholder in the id table, and Attach replaces the placeholders, so the caller's ids are
 * simply positions in that table and never change.
 */
#include "platform/LateAudioOut.h"

#include <utility>

// Gives -1 for an id outside the table, so a bad id is dropped by the callers' >= 0 test, as is a
// negative id from the real output.
int LateAudioOut::Mapped(const std::vector<int>& ids, int id) {
    return id >= 0 && static_cast<size_t>(id) < ids.size() ? ids[static_cast<size_t>(id)] : -1;
}

void LateAudioOut::Attach(std::shared_ptr<AudioOut> out) {
    out_ = std::move(out);
    // Path i belongs to slot i, because before Attach both lists grow together.
    for (size_t i = 0; i < clipPaths_.size(); ++i) clips_[i] = out_->LoadClip(clipPaths_[i]);
    for (size_t i = 0; i < musicPaths_.size(); ++i) music_[i] = out_->LoadMusic(musicPaths_[i]);
    clipPaths_.clear(), musicPaths_.clear();
    // Volume goes first so the waiting piece starts at the wanted level; PlayMusic needs music_
    // filled by the loop above.
    if (musicVolume_) out_->SetMusicVolume(*musicVolume_);
    if (wantedMusic_) PlayMusic(wantedMusic_->piece, wantedMusic_->fadeMs);
    wantedMusic_.reset();
}

int LateAudioOut::LoadClip(const std::string& path) {
    if (out_) {
        clips_.push_back(out_->LoadClip(path));
    } else {
        clipPaths_.push_back(path);
        clips_.push_back(-1);  // filled in by Attach
    }
    return static_cast<int>(clips_.size()) - 1;
}

void LateAudioOut::Play(int clip, float volume) {
    if (out_ && Mapped(clips_, clip) >= 0) out_->Play(Mapped(clips_, clip), volume);
}

void LateAudioOut::Idle() {
    if (out_) out_->Idle();
}

double LateAudioOut::SecondsUntilDue() const { return out_ ? out_->SecondsUntilDue() : AudioOut::SecondsUntilDue(); }

void LateAudioOut::Prepare() {
    if (out_) out_->Prepare();
}

void LateAudioOut::PlaySpeech(const std::vector<std::int16_t>& samples, int sampleRate) {
    if (out_) out_->PlaySpeech(samples, sampleRate);
}

void LateAudioOut::StopSpeech() {
    if (out_) out_->StopSpeech();
}

bool LateAudioOut::SpeechPlaying() const { return out_ && out_->SpeechPlaying(); }

int LateAudioOut::LoadMusic(const std::string& path) {
    if (out_) {
        music_.push_back(out_->LoadMusic(path));
    } else {
        musicPaths_.push_back(path);
        music_.push_back(-1);
    }
    return static_cast<int>(music_.size()) - 1;
}

void LateAudioOut::PlayMusic(int piece, int fadeMs) {
    // Only the latest request is kept, so asking for piece 0 and then 1 before Attach starts just
    // 1.
    if (!out_) wantedMusic_ = Wanted{piece, fadeMs};
    else if (Mapped(music_, piece) >= 0) out_->PlayMusic(Mapped(music_, piece), fadeMs);
}

void LateAudioOut::FadeOutMusic(int fadeMs) {
    if (out_) out_->FadeOutMusic(fadeMs);
    else wantedMusic_.reset();
}

// A piece still waiting counts as playing, so callers see the same answer as after a start.
bool LateAudioOut::MusicPlaying() const { return out_ ? out_->MusicPlaying() : wantedMusic_.has_value(); }

void LateAudioOut::SetMusicVolume(float volume) {
    if (out_) out_->SetMusicVolume(volume);
    else musicVolume_ = volume;
}
