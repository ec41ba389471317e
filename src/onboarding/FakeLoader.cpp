#include "onboarding/FakeLoader.h"

#include "localization/LocalizationManager.h"
#include "model/StateManager.h"
#include "platform/Node.h"

FakeLoader::FakeLoader() : stateManager(StateManager::GetInstance()) {}

void FakeLoader::Start() { StartRoutine(Cover()); }

void FakeLoader::SetCovers(float scale) {
    for (Node* n : {blackScreen.Get(), blackScreenOnboarding.Get()})
        if (n) n->SetLocalScale({scale, scale, scale});
}

Routine FakeLoader::Cover() {
    if (stateManager->GetWasLozalozationInitialize()) co_return;
    SetCovers(1);
    // The service itself is asked: the flag above is set by the main menu a frame later. Tables
    // read before the first frame start the grace time at once, not a frame later.
    if (!LocalizationManager::InitializationDone())
        co_await WaitUntil{[] { return LocalizationManager::InitializationDone(); }};
    co_await WaitMilliseconds{kGraceMilliseconds};
    SetCovers(0);
}
