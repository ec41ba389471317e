#pragma once
// The part of the main menu's once-per-process start-up that has to outlive the first main
// menu: a game opened straight on a level (--level) leaves that scene in its first frame, long
// before the localization service is ready or the analytics check answers. It is a
// scene-surviving single instance; the analytics start-up components sit on its node, and the
// main menu's first start hands it the localization-ready wait.
#include "model/PersistentSingleton.h"
#include "platform/Routine.h"

class FirstStart : public PersistentSingleton<FirstStart> {
public:
    // Called by the main menu's first start: sets the localization-ready flag of StateManager
    // once the service has finished, whichever scene is on screen by then.
    void WaitForLocalization();

private:
    Routine LocalizationReady();
};
