#include "platform/sdl/SdlAudioOut.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "platform/Log.h"
#include "platform/RegularFile.h"
#include "platform/Resources.h"
#include "platform/sdl/MixerLibrary.h"
#include "platform/sdl/WindowLoop.h"

namespace {
// The mixer of this SDL_mixer version does not say which device it opened; it is the only
// audio device this process opens, so it is the one playing.
SDL_AudioDeviceID MixerDevice() {
    for (SDL_AudioDeviceID id = 1; id < 64; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) return id;
    return 0;
}

double Now() { return static_cast<double>(SDL_GetTicks64()) / 1000.0; }
}  // namespace

std::shared_ptr<AudioOut> SdlAudioOut::Open(const mixer_library::Functions* mix) {
    if (!mix) {
        Log::Warning("No sound library: " + mixer_library::Error() + "; the game runs silent");
        return std::make_shared<SilentAudioOut>();
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No audio device: the game runs silent");
        return std::make_shared<SilentAudioOut>();
    }
    if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
        Log::Warning("No audio device: the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_shared<SilentAudioOut>();
    }
    auto out = std::shared_ptr<SdlAudioOut>(new SdlAudioOut(*mix));
    mix->QuerySpec(&out->frequency_, &out->format_, &out->outChannels_);
    out->SetUpChannels();
    return out;
}

void SdlAudioOut::SetUpChannels() {
    mix_->AllocateChannels(kChannels);
    mix_->ReserveChannels(kSpeechChannel + 1);
    // A finished clip wakes a sleeping frame loop, which then pauses the device.
    mix_->ChannelFinished([](int) { WindowLoop::WakeUp(); });
    device_ = MixerDevice();
    state_ = State::Playing;
}

bool SdlAudioOut::Reopen() {
    if (state_ != State::Closed) return true;
    // No format change allowed: the clips were converted to this one when they were loaded.
    const Uint64 start = SDL_GetPerformanceCounter();
    if (mix_->OpenAudioDevice(frequency_, format_, outChannels_, kChunkFrames, nullptr, 0) != 0) {
        if (!reopenFailed_) Log::Warning(std::string("Cannot open the audio device again: ") + Mix_GetError());
        reopenFailed_ = true;
        return false;
    }
    SetUpChannels();
    if (musicVolume_ >= 0) mix_->VolumeMusic(musicVolume_);  // opening sets it to the maximum
    const double ms = 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - start) /
                      static_cast<double>(SDL_GetPerformanceFrequency());
    Log::Debug("Audio device opened again in " + std::to_string(static_cast<int>(ms + 0.5)) + " ms");
    return true;
}

void SdlAudioOut::Idle() {
    if (device_ == 0 || state_ == State::Closed) return;
    const bool playing = mix_->Playing(-1) > 0 || mix_->PlayingMusic();
    if (playing) return Wake();  // started by a path that did not wake the device itself
    if (state_ == State::Playing) {
        SDL_PauseAudioDevice(device_, 1);
        state_ = State::Paused;
        pausedAt_ = Now();
        return;
    }
    if (Now() - pausedAt_ < closeAfter_) return;
    mix_->CloseAudio();
    state_ = State::Closed;
    Log::Debug("Audio device closed after a silence");
}

double SdlAudioOut::SecondsUntilDue() const {
    if (device_ == 0) return std::numeric_limits<double>::infinity();  // never paused
    if (state_ == State::Paused) return std::max(0.0, pausedAt_ + closeAfter_ - Now());
    // A clip's end wakes the loop through the mixer's callback, a music fade's end does not:
    // while either plays the loop looks in now and then, so the device still gets paused.
    if (state_ == State::Playing && (mix_->Playing(-1) > 0 || mix_->FadingMusic() != MIX_NO_FADING)) return kPlayingCheckSeconds;
    if (state_ == State::Playing && !mix_->PlayingMusic()) return 0;  // nothing plays: pause it now
    return std::numeric_limits<double>::infinity();
}

void SdlAudioOut::Wake() {
    if (state_ == State::Closed && !Reopen()) return;
    if (state_ != State::Paused) return;
    SDL_PauseAudioDevice(device_, 0);
    state_ = State::Playing;
}

SdlAudioOut::~SdlAudioOut() {
    mix_->ChannelFinished(nullptr);
    if (state_ != State::Closed) {
        mix_->HaltChannel(-1);
        mix_->HaltMusic();
    }
    if (speech_) mix_->FreeChunk(speech_);
    for (Mix_Chunk* c : clips_)
        if (c) mix_->FreeChunk(c);
    for (Mix_Music* m : music_)
        if (m) mix_->FreeMusic(m);
    mix_->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {
std::string SoundFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) ? path : Resources::FullPath(path);
}
}  // namespace

int SdlAudioOut::LoadClip(const std::string& path) {
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    const std::string file = SoundFile(path);
    // Only a regular file: a FIFO or a folder in a clip's place must not hang or crash the game.
    std::string reason;
    auto bytes = RegularFile::ReadText(file, &reason);
    if (!bytes) {
        Log::Warning("Cannot load the sound " + path + ": " + reason);
        return -1;
    }
    Mix_Chunk* chunk = mix_->LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (!chunk) {
        Log::Warning("Cannot load the sound " + path + ": " + Mix_GetError());
        return -1;
    }
    clips_.push_back(chunk);
    int id = static_cast<int>(clips_.size()) - 1;
    byPath_[path] = id;
    return id;
}

void SdlAudioOut::Play(int clip, float volume) {
    if (clip < 0 || clip >= static_cast<int>(clips_.size()) || volume <= 0) return;
    Wake();
    int channel = mix_->PlayChannel(-1, clips_[clip], 0);
    if (channel < 0) return;  // every channel busy: this one is dropped
    mix_->Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

int SdlAudioOut::LoadMusic(const std::string& path) {
    const std::string file = SoundFile(path);
    // The music streams from its file while it plays; a FIFO or a folder there is refused first.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Log::Warning("Cannot load the music " + path + (std::filesystem::exists(file, ec) ? ": not a regular file" : ": no such file"));
        return -1;
    }
    Mix_Music* music = mix_->LoadMUS(file.c_str());
    if (!music) {
        Log::Warning("Cannot load the music " + path + ": " + Mix_GetError());
        return -1;
    }
    music_.push_back(music);
    return static_cast<int>(music_.size()) - 1;
}

void SdlAudioOut::PlayMusic(int piece, int fadeMs) {
    if (piece < 0 || piece >= static_cast<int>(music_.size())) return;
    Wake();
    // Never called while a piece still fades out: SDL_mixer would wait for the fade here.
    if (mix_->FadeInMusic(music_[static_cast<size_t>(piece)], -1, fadeMs) != 0)
        Log::Warning(std::string("Cannot play the music: ") + Mix_GetError());
}

void SdlAudioOut::FadeOutMusic(int fadeMs) {
    if (mix_->PlayingMusic()) mix_->FadeOutMusic(fadeMs);
}

bool SdlAudioOut::MusicPlaying() const { return mix_->PlayingMusic() != 0; }

void SdlAudioOut::SetMusicVolume(float volume) {
    const int v = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
    if (v == musicVolume_) return;
    musicVolume_ = v;
    mix_->VolumeMusic(v);
}

namespace {
void PutLe(std::vector<Uint8>& out, Uint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<Uint8>(value >> (8 * i)));
}
}  // namespace

void SdlAudioOut::PlaySpeech(const std::vector<std::int16_t>& samples, int sampleRate) {
    StopSpeech();
    if (samples.empty() || sampleRate <= 0) return;
    // A WAV image in memory lets the mixer convert the voice to the device's format.
    const Uint32 bytes = static_cast<Uint32>(samples.size() * 2);
    std::vector<Uint8> wav;
    wav.reserve(44 + bytes);
    for (char c : std::string("RIFF")) wav.push_back(static_cast<Uint8>(c));
    PutLe(wav, 36 + bytes, 4);
    for (char c : std::string("WAVEfmt ")) wav.push_back(static_cast<Uint8>(c));
    PutLe(wav, 16, 4);
    PutLe(wav, 1, 2);  // PCM
    PutLe(wav, 1, 2);  // mono
    PutLe(wav, static_cast<Uint32>(sampleRate), 4);
    PutLe(wav, static_cast<Uint32>(sampleRate) * 2, 4);
    PutLe(wav, 2, 2);
    PutLe(wav, 16, 2);
    for (char c : std::string("data")) wav.push_back(static_cast<Uint8>(c));
    PutLe(wav, bytes, 4);
    for (std::int16_t s : samples) PutLe(wav, static_cast<Uint16>(s), 2);
    speech_ = mix_->LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!speech_) {
        Log::Warning(std::string("Cannot play the speech: ") + Mix_GetError());
        return;
    }
    Wake();
    mix_->Volume(kSpeechChannel, MIX_MAX_VOLUME);
    mix_->PlayChannel(kSpeechChannel, speech_, 0);
}

bool SdlAudioOut::SpeechPlaying() const { return state_ != State::Closed && mix_->Playing(kSpeechChannel) != 0; }

void SdlAudioOut::StopSpeech() {
    if (state_ != State::Closed) mix_->HaltChannel(kSpeechChannel);
    if (speech_) mix_->FreeChunk(speech_);
    speech_ = nullptr;
}
