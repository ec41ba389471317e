#pragma once
// The back button of the screens below the main menu: always back to scene 0. Nothing is
// saved; everything the main menu needs lives in StateManager.
#include <memory>

#include "audio/IVibrationService.h"
#include "audio/SoundPlayer.h"
#include "platform/Injectable.h"
#include "platform/LifeToken.h"

class StateManager;

class BackWard : public ComponentT<BackWard>, public IInjectable {
public:
    BackWard();

    StateManager* stateManager;
    Handle<SoundPlayer> soundPlayer;

    void Construct(std::shared_ptr<IVibrationService> vibrationService);
    void InjectFrom(Container& c) override;
    void Start() override;
    // Bound to the back button.
    void ClickBackWard();

private:
    std::shared_ptr<IVibrationService> _vibrationService;
};
