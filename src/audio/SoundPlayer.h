#pragma once
// The one component that plays the interface sounds. It lives on a node that survives scene
// loads: the first player created becomes the instance and registers in StateManager; a player
// that a later scene brings along removes itself at once. Screen components take it from
// StateManager.soundPlayer and always pass StateManager.menuSound as `enable`.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "audio/Sound.h"
#include "audio/Sounds.h"
#include "platform/Component.h"
#include "platform/LifeToken.h"

class AudioOut;
class StateManager;

class SoundPlayer : public ComponentT<SoundPlayer> {
public:
    SoundPlayer();

    // Set in the scene. audioSource: the output the clips go through (the process-wide output
    // when left empty). clipPaths: the four clips in Sound order, loaded when the player wakes.
    AudioOut* audioSource = nullptr;
    std::array<std::string, kSoundCount> clipPaths{};
    // Clip ids in Sound order, filled from clipPaths (shared with `sounds`).
    std::shared_ptr<std::vector<int>> clips = std::make_shared<std::vector<int>>();
    StateManager* stateManager = nullptr;
    Sounds sounds;

    // The live player, or none.
    static SoundPlayer* Instance() { return instance.Get(); }

    // Plays the clip once over whatever is still playing; silent when `enable` is false.
    void Play(Sound sound, bool enable);
    void Play(Sound sound, float volume, bool enable);

    // The clip paths the game ships, in Sound order.
    static std::array<std::string, kSoundCount> DefaultClipPaths();

    void Awake() override;
    void OnDestroy() override;

private:
    static inline Handle<SoundPlayer> instance;
    bool loaded_ = false;
};
