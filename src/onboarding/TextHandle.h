#pragma once
// Fills the captions and descriptions of the four onboarding pages from the word tables, in
// StateManager.language. It does not wait for the tables: the main menu's start-up, which
// loads them, starts first.
#include "localization/UpdateText.h"
#include "platform/LifeToken.h"

class LanguagesLoader;
class StateManager;
class TextLabel;

class TextHandle : public ComponentT<TextHandle, UpdateText> {
public:
    TextHandle();

    Handle<TextLabel> captionZero;
    Handle<TextLabel> captionFirst;
    Handle<TextLabel> captionSecond;
    Handle<TextLabel> captionThird;
    Handle<TextLabel> descriptionZero;
    Handle<TextLabel> descriptionFirst;
    Handle<TextLabel> descriptionSecond;
    Handle<TextLabel> descriptionThird;
    StateManager* stateManager;
    LanguagesLoader* languagesLoader;

    void Start() override { TextUpdate(); }
    void TextUpdate() override;
};
