/*
 * On waking, destroys its own node if the shared state has wasOnBoardingStarted set.
 */
#include "onboarding/CheckingStart.h"

#include "model/StateManager.h"
#include "platform/Log.h"
#include "platform/Node.h"

void CheckingStart::Awake() {
    if (!StateManager::GetInstance()->wasOnBoardingStarted) return;
    Log::Info("Destroy cavas OnBoarding");
    Node::Destroy(GetNode());
}
