#pragma once
// Base of the screen controllers that show words (main menu, level selection, collection,
// onboarding, game scene). The settings menu keeps one of these for the screen it is shown on
// and calls TextUpdate() after the language changes. Derive with
// ComponentT<Derived, UpdateText>.
#include "platform/Component.h"

class UpdateText : public Component {
public:
    // Re-reads every caption of the screen in the current language into its labels.
    virtual void TextUpdate() = 0;
};
