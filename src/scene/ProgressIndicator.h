#pragma once
// The progress bar above the field. After every counted line it widens its fill; when the
// picture is complete it declares completion: raises OnAllFiguresPassed (the game scene shows
// the congratulation, the drawing engine finishes the picture), enters the level into the
// collection and marks it passed, saving after each.
#include "model/StateManager.h"
#include "platform/Component.h"
#include "platform/Node.h"

class ProgressIndicator : public ComponentT<ProgressIndicator> {
public:
    // Set in the scene: the filled part (left-pivoted, so widening grows it to the right) and the
    // bar's full extent.
    NodeHandle mask;
    NodeHandle parent;
    StateManager* stateManager = StateManager::GetInstance();

    NodeHandle maskRect;  // the fill's rectangle, taken at start
    float maxWidth = 0;   // the bar's width, taken at start
    float percent = 0;

    void Start() override;
    void OnDestroy() override;
    void UpdateProgressBar();
};
