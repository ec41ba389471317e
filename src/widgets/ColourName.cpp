/*
 * Polls each frame which colour to name and whether to show it, then touches the holder and label
 * only on a change. A set task takes precedence over the swatch.
 */
#include "widgets/ColourName.h"

#include "drawing/Drawing.h"
#include "model/StateManager.h"
#include "platform/Button.h"
#include "platform/FocusRing.h"
#include "platform/TextLabel.h"
#include "speech/Narrator.h"
#include "speech/SpeechPhrases.h"

void ColourName::Update() {
    const Languages language = StateManager::GetInstance()->language;
    ColorIndex named = colour;
    bool showing = true;
    if (const Drawing* d = task.Get()) {
        named = d->figureColor;
    } else if (const Button* b = swatch.Get()) {
        const FocusRing* ring = FocusRing::Instance();
        showing = b->Pressed() || (ring && ring->Focused() == b->GetNode());
        // Speaks only on the step from hidden to showing, so holding the button or keeping the
        // focus does not repeat the word.
        if (showing && !wasShowing_) Narrator::Instance().Say(speech_phrases::ColourName(language, named), language);
    }
    wasShowing_ = showing;
    if (Node* holder = shown.Get(); holder && holder->ActiveSelf() != showing) holder->SetActive(showing);
    const std::string text = speech_phrases::ColourName(language, named);
    // Comparing the text instead of the colour also catches a language change.
    if (TextLabel* l = label.Get(); l && text != text_) {
        l->SetText(text);
        text_ = text;
    }
}
