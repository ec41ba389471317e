#pragma once
// On the onboarding overlay: once the player has left the onboarding with its start button in
// this process, a later visit to the main menu removes the overlay altogether. It looks when it
// wakes, as the scene comes up: by its first frame the main menu has already switched the
// overlay off (its preference key is stored), and a switched-off overlay never starts.
#include "platform/Component.h"

class CheckingStart : public ComponentT<CheckingStart> {
public:
    void Awake() override;
};
