#include "onboarding/TextHandle.h"

#include "localization/LanguagesLoader.h"
#include "model/StateManager.h"
#include "platform/TextLabel.h"

TextHandle::TextHandle() : stateManager(StateManager::GetInstance()), languagesLoader(LanguagesLoader::GetInstance()) {}

void TextHandle::TextUpdate() {
    const Languages lang = stateManager->language;
    const std::pair<TextLabel*, Words> texts[] = {
        {captionZero, Words::onBoardCaptionZero},
        {captionFirst, Words::onBoardCaptionFirst},
        {captionSecond, Words::onBoardCaptionSecond},
        {captionThird, Words::onBoardCaptionThird},
        {descriptionZero, Words::onBoardDescriptionZero},
        {descriptionFirst, Words::onBoardDescriptionFirst},
        {descriptionSecond, Words::onBoardDescriptionSecond},
        {descriptionThird, Words::onBoardDescriptionThird},
    };
    for (const auto& [label, word] : texts)
        if (label) label->SetText(languagesLoader->Word(lang, word));
}
