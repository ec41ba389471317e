/*
 * Answers a click with sound and vibration, then loads the main menu; the vibration service comes
 * through injection and the player from StateManager in Start, so a click before either lacks that
 * part.
 */
#include "menus/BackWard.h"

#include "menus/ButtonFeedback.h"
#include "model/SceneIndex.h"
#include "model/StateManager.h"
#include "platform/Container.h"
#include "platform/World.h"

BackWard::BackWard() : stateManager(StateManager::GetInstance()) {}

void BackWard::Construct(std::shared_ptr<IVibrationService> vibrationService) {
    _vibrationService = std::move(vibrationService);
}

void BackWard::InjectFrom(Container& c) { Construct(c.Resolve<IVibrationService>()); }

void BackWard::Start() { soundPlayer = stateManager->soundPlayer; }

void BackWard::ClickBackWard() {
    ClickFeedback(soundPlayer, _vibrationService);
    World::Current().LoadScene(SceneIndex::MainMenu);
}
