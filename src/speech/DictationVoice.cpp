/*
 * Speaks the drawing's prompts through Narrator. Each Update derives the present request from the
 * drawing and says it when it differs from the previous one; the wrong-colour popup is announced
 * separately when it appears. last_ keeps whatever was said last, for repeating, while lastPrompt_
 * keeps only the derived prompts, for noticing a change.
 */
#include "speech/DictationVoice.h"

#include "content/CompositionsLoader.h"
#include "drawing/Drawing.h"
#include "localization/LanguagesLoader.h"
#include "localization/LocalizationManager.h"
#include "localization/PictureName.h"
#include "localization/Words.h"
#include "model/Progress.h"
#include "model/StateManager.h"
#include "speech/Narrator.h"
#include "speech/SpeechPhrases.h"
#include "widgets/PopupAction.h"
#include "widgets/PopupView.h"

namespace sp = speech_phrases;

void DictationVoice::Start() {
    // The new language is heard at once: the prompt is said again in it.
    LocalizationManager::OnLanguageChanged.Subscribe(this, [this] {
        if (last_.ask != Ask::None) Say(last_);
    });
}

// Keeps speech from running on after the component is gone.
void DictationVoice::OnDestroy() { Narrator::Instance().Stop(); }

DictationVoice::Utterance DictationVoice::Current() const {
    Utterance u;
    const Drawing* d = drawing.Get();
    if (!d || !d->CurrentState()) return u;
    const Progress* progress = Progress::Instance();
    u.figure = d->figureIndex;
    u.line = d->currentIndex;
    u.drawn = progress ? progress->ProgressCount() : 0;
    // Tested before the line index, so the finish is still reported when the index has run past
    // the last line. The check for a maximum above 0 keeps 0 of 0 from counting as finished, while
    // 12 of 12 does.
    if (progress && progress->MaxProgressCount() > 0 && progress->ProgressCount() >= progress->MaxProgressCount()) {
        u.ask = Ask::Finished;
        return u;
    }
    if (d->currentIndex < 0 || static_cast<size_t>(d->currentIndex) >= d->linesSource.size()) return u;
    const Line& line = d->linesSource[static_cast<size_t>(d->currentIndex)];
    switch (*d->CurrentState()) {
        case DrawingSystemState::FirstPointDetect: u.ask = Ask::PointA, u.point = line.pointA; break;
        case DrawingSystemState::SecondPointDetect: u.ask = Ask::PointB, u.point = line.pointB; break;
        case DrawingSystemState::CickDetectBeforeLineDetecting:
        case DrawingSystemState::DrawingLineDetect: u.ask = Ask::DrawLine; break;
        default: break;  // the bookkeeping steps between two lines ask for nothing new
    }
    return u;
}

bool DictationVoice::WrongColourShowing() const {
    const Drawing* d = drawing.Get();
    const PopupAction* action = d ? d->_popupAction.Get() : nullptr;
    const PopupView* view = action ? action->_popup.Get() : nullptr;
    if (!view || !view->Ishowing() || view->_descriptions.empty()) return false;
    // The popup can show several descriptions; only the first one counts as the wrong-colour
    // message.
    return view->_selectedDescription.Get() == view->_descriptions[0].Get();
}

void DictationVoice::Update() {
    const Drawing* d = drawing.Get();
    if (!d) return;
    const bool wrongColour = WrongColourShowing();
    // Speaks only on the change from hidden to showing: a popup visible for three frames is
    // announced once, and again if it closes and reopens. lastPrompt_ is left alone, so closing
    // the popup does not by itself repeat the line prompt.
    if (wrongColour && !popupWasShowing_) {
        Utterance u;
        u.ask = Ask::Colour;
        u.colour = d->figureColor;
        Say(u);
    }
    popupWasShowing_ = wrongColour;
    const Utterance now = Current();
    // A None step does not reset lastPrompt_, so returning from it to the same request stays
    // silent.
    if (now.ask != Ask::None && !(now == lastPrompt_)) {
        lastPrompt_ = now;
        Say(now);
    }
}

// The language is read on each call and the utterance holds no finished text, which is why
// repeating last_ after a language change gives the new wording.
std::string DictationVoice::TextOf(const Utterance& u) const {
    const Languages language = StateManager::GetInstance()->language;
    switch (u.ask) {
        case Ask::PointA: return sp::Point(language, "A", u.point);
        case Ask::PointB: return sp::Point(language, "B", u.point);
        case Ask::DrawLine: return sp::DrawLine(language);
        case Ask::Colour: return sp::ColourNeeded(language, u.colour);
        case Ask::Finished: {
            const LanguagesLoader* words = LanguagesLoader::GetInstance();
            // Missing words or an empty title only leave that part blank; the finished phrase is
            // still built.
            const std::string praise = words ? words->Word(language, Words::excellent) : std::string();
            const CompositionsLoader* loader = compositionsLoader.Get();
            const std::string name = loader && !loader->title.empty() ? PictureNameOfTitle(loader->title) : std::string();
            return sp::Finished(language, praise, name);
        }
        case Ask::None: break;
    }
    return {};
}

void DictationVoice::Say(const Utterance& u) {
    // u may be last_ itself when a prompt is repeated, and the assignment then changes nothing.
    last_ = u;
    Narrator::Instance().Say(TextOf(u), StateManager::GetInstance()->language);
}

void DictationVoice::SayAgain() {
    if (last_.ask != Ask::None) Say(last_);
}
