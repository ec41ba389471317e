#pragma once
// Shows a spacer on tall phone screens (where the layout needs the extra room at the top) and
// hides it on near-square tablet screens. Applied once, when the screen starts.
#include "model/StateManager.h"
#include "platform/Component.h"
#include "platform/Node.h"

class SpaceForIphoneXS : public ComponentT<SpaceForIphoneXS> {
public:
    NodeHandle space;  // set in the scene
    StateManager* stateManager = StateManager::GetInstance();

    void Start() override;
};
