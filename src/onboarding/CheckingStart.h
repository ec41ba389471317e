#pragma once
// On the onboarding overlay: once the player has left the onboarding with its start button in
// this process, a later visit to the main menu removes the overlay altogether.
#include "platform/Component.h"

class CheckingStart : public ComponentT<CheckingStart> {
public:
    void Start() override;
};
