#pragma once
// The little celebration of the congratulation panel: every time the panel appears its card
// pops in, the trophy bounces and the two stars twinkle, so a finished picture feels like a
// reward. Looks only; no game state.
#include "platform/Component.h"
#include "platform/Node.h"

class CongratulationAnimation : public ComponentT<CongratulationAnimation> {
public:
    // Set in the scene.
    NodeHandle card;
    NodeHandle trophy;
    NodeHandle starLeft, starRight;
    float popDuration = 0.45f;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Twinkle(Node* star, float delay);
    Vector3 restoreScale_{1, 1, 1};
};
