/*
 * Sets the spacer's active state to the opposite of the near-square test.
 */
#include "widgets/SpaceForIphoneXS.h"

void SpaceForIphoneXS::Start() {
    if (Node* s = space.Get()) s->SetActive(!stateManager->IsDisplayRatioNearQuad());
}
