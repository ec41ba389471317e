#pragma once
// One level block of the level selection. Its node's name is the 1-based level number; a click
// opens that level on the game field, or, for a locked level, only clicks and vibrates.
#include <memory>

#include "audio/IVibrationService.h"
#include "audio/SoundPlayer.h"
#include "platform/Injectable.h"
#include "platform/LifeToken.h"

class StateManager;

class LevelItem : public ComponentT<LevelItem>, public IInjectable {
public:
    LevelItem();

    StateManager* stateManager;
    Handle<SoundPlayer> soundPlayer;
    std::shared_ptr<IVibrationService> _vibrationService;  // filled by injection

    void InjectFrom(Container& c) override;
    // Binds the block's Button to this block's LoadLevel (a copy of the template binds its own).
    void Awake() override;
    void Start() override;
    // Bound to the block's click.
    void LoadLevel();
};
