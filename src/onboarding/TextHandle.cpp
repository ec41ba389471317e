/*
 * Pairs each caption and description label with its word key and writes the words for the current
 * language, once at Start and again whenever TextUpdate is called.
 */
#include "onboarding/TextHandle.h"

#include "localization/LanguagesLoader.h"
#include "model/StateManager.h"
#include "platform/TextLabel.h"

TextHandle::TextHandle() : stateManager(StateManager::GetInstance()), languagesLoader(LanguagesLoader::GetInstance()) {}

void TextHandle::TextUpdate() {
    const Languages lang = stateManager->language;
    // The raw pointers are used only within this call. A null label is skipped below, so the
    // remaining ones are still filled.
    const std::pair<TextLabel*, Words> texts[] = {
        {captionZero.Get(), Words::onBoardCaptionZero},
        {captionFirst.Get(), Words::onBoardCaptionFirst},
        {captionSecond.Get(), Words::onBoardCaptionSecond},
        {captionThird.Get(), Words::onBoardCaptionThird},
        {descriptionZero.Get(), Words::onBoardDescriptionZero},
        {descriptionFirst.Get(), Words::onBoardDescriptionFirst},
        {descriptionSecond.Get(), Words::onBoardDescriptionSecond},
        {descriptionThird.Get(), Words::onBoardDescriptionThird},
    };
    for (const auto& [label, word] : texts)
        if (label) label->SetText(languagesLoader->Word(lang, word));
}
