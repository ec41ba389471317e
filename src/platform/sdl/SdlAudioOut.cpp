#include "platform/sdl/SdlAudioOut.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "platform/Log.h"
#include "platform/Resources.h"

std::shared_ptr<AudioOut> SdlAudioOut::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No audio device: the game runs silent");
        return std::make_shared<SilentAudioOut>();
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512) != 0) {
        Log::Warning("No audio device: the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_shared<SilentAudioOut>();
    }
    Mix_AllocateChannels(kChannels);
    return std::shared_ptr<AudioOut>(new SdlAudioOut());
}

SdlAudioOut::~SdlAudioOut() {
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : clips_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioOut::LoadClip(const std::string& path) {
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    std::error_code ec;
    std::string file = path;
    if (!std::filesystem::is_regular_file(file, ec)) file = Resources::FullPath(path);
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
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
    int channel = Mix_PlayChannel(-1, clips_[clip], 0);
    if (channel < 0) return;  // every channel busy: this one is dropped
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
