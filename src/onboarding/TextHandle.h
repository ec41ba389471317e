#pragma once
// Fills the captions and descriptions of the four onboarding pages from the word tables, in
// StateManager.language. It does not wait for the tables: the main menu's start-up, which
// loads them, starts first.
#include "localization/UpdateText.h"

class LanguagesLoader;
class StateManager;
class TextLabel;

class TextHandle : public ComponentT<TextHandle, UpdateText> {
public:
    TextHandle();

    TextLabel* captionZero = nullptr;
    TextLabel* captionFirst = nullptr;
    TextLabel* captionSecond = nullptr;
    TextLabel* captionThird = nullptr;
    TextLabel* descriptionZero = nullptr;
    TextLabel* descriptionFirst = nullptr;
    TextLabel* descriptionSecond = nullptr;
    TextLabel* descriptionThird = nullptr;
    StateManager* stateManager;
    LanguagesLoader* languagesLoader;

    void Start() override { TextUpdate(); }
    void TextUpdate() override;
};
