/*
 * Waits in a coroutine until localization reports that it is initialised, then records that in
 * StateManager.
 */
#include "menus/FirstStart.h"

#include "localization/LocalizationManager.h"
#include "model/StateManager.h"

void FirstStart::WaitForLocalization() { StartRoutine(LocalizationReady()); }

Routine FirstStart::LocalizationReady() {
    co_await WaitUntil{[] { return LocalizationManager::InitializationDone(); }};
    StateManager::GetInstance()->SetWasLozalozationInitialize();
}
