#pragma once
// Two black covers that hide the main menu and the onboarding overlay on the first start of the
// main menu in a process, until the localization service is ready plus a short grace time, so
// no caption shows in the wrong language. A cover is shown at scale 1 and hidden at scale 0;
// it stays active. Later visits to the main menu leave the covers as laid out (hidden).
#include "platform/Component.h"
#include "platform/LifeToken.h"
#include "platform/Node.h"
#include "platform/Routine.h"

class StateManager;

class FakeLoader : public ComponentT<FakeLoader> {
public:
    static constexpr int kGraceMilliseconds = 200;

    FakeLoader();

    // Handles: the onboarding's cover goes with its overlay once the onboarding is over.
    NodeHandle blackScreen;
    NodeHandle blackScreenOnboarding;
    StateManager* stateManager;

    void Start() override;

private:
    Routine Cover();
    void SetCovers(float scale);
};
