#pragma once
// Scene component that mirrors the application's pause state into
// StateManager::isApplicationPause, which the menus and dialogs consult.
#include "model/StateManager.h"
#include "platform/Component.h"

class ApplicationPause : public ComponentT<ApplicationPause> {
public:
    void OnApplicationPause(bool paused) override { stateManager->isApplicationPause = paused; }

private:
    StateManager* stateManager = StateManager::GetInstance();
};
