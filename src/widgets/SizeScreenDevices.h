#pragma once
// Adjusts a few game-field elements once, when the screen starts: on near-square tablet screens
// the two captions move and shrink; on tall phone screens the colour panel and the button panel
// grow (the colour panel also moves down). Later size changes are not followed.
#include "model/StateManager.h"
#include "platform/Component.h"
#include "platform/Node.h"

class SizeScreenDevices : public ComponentT<SizeScreenDevices> {
public:
    // Set in the scene.
    NodeHandle _sizeColorsPanel;
    NodeHandle _sizeButtonsPanel;
    NodeHandle _drawCoorinateLineText;
    NodeHandle _inputCoordinateText;
    StateManager* stateManager = StateManager::GetInstance();

    void Start() override;
};
