// Drawing: the feedback and widgets it drives (vibration, the click, the popup, the highlight
// pulse, the hand hint). Every one of them may be absent from a layout or a test.
#include "audio/IVibrationService.h"
#include "audio/SoundPlayer.h"
#include "drawing/Drawing.h"
#include "model/StateManager.h"
#include "widgets/AnimateElements.h"
#include "widgets/HandPointerAnimate.h"
#include "widgets/PopupAction.h"

namespace {
constexpr float kLineClickVolume = 0.2f;
}

void Drawing::ShortVibrate() {
    if (_vibrationService) _vibrationService->ShortVibrate();
}

void Drawing::StandardVibrate() {
    if (_vibrationService) _vibrationService->StandardVibrate();
}

void Drawing::PlayLineClick() {
    if (SoundPlayer* player = soundPlayer.Get()) player->Play(Sound::buttonClick, kLineClickVolume, stateManager->menuSound());
}

void Drawing::GeneratePopup() {
    if (PopupAction* popup = _popupAction.Get()) popup->Generate();
}

void Drawing::ShowWrongColorPopup() {
    if (PopupAction* popup = _popupAction.Get()) popup->WrongColorShow();
}

// Puts the engine in a state with nothing to draw. With linesSource empty, the index checks in
// CickDetectBeforeLineDetecting, DrawingLineDetect and TapDrawLine all fail, so no old line can be
// matched.
void Drawing::PictureUnavailable() {
    linesSource.clear();
    prevLine = nextLine = Line{};
    currentIndex = 0;
    StopHighlight();
    for (TextLabel* label : {prevPointA.Get(), prevPointB.Get(), currentPointA.Get(), currentPointB.Get(),
                             nextPointA.Get(), nextPointB.Get()})
        if (label) label->SetText("");
    SetCaption("");
    StartRoutine(PictureUnavailablePopup());
}

Routine Drawing::PictureUnavailablePopup() {
    // Opened straight from the level selection, the popup is made only when this component starts.
    PopupAction* popup = nullptr;
    // Tries again once per frame until PictureUnavailableShow returns true. The handle is read
    // anew on each turn, as the popup may go away during the wait, and then the routine ends.
    while (!(popup = _popupAction.Get()) || !popup->PictureUnavailableShow()) {
        if (!popup) co_return;
        co_await NextFrame{};
    }
}

void Drawing::StartHighlight(TextLabel* label) {
    if (AnimateElements* pulse = _animElements.Get(); pulse && label) pulse->StartFirstButtonAnimation(label);
}

// Does nothing unless a pulse is running, so callers can use it without checking first.
void Drawing::StopHighlight() {
    if (AnimateElements* pulse = _animElements.Get(); pulse && pulse->IsRunned()) pulse->StopFirstButtonAnimation();
}

bool Drawing::HighlightRuns() const {
    const AnimateElements* pulse = _animElements.Get();
    return pulse && pulse->IsRunned();
}

// The coordinates are fetched at each start, so a restarted hint follows the line that is current
// at that moment.
void Drawing::StartHandHint() {
    if (HandPointerAnimate* hand = _handPointerAnimate.Get()) hand->StartAnimationDraw(GetCurrentLineCoord());
}

void Drawing::StopHandHint() {
    if (HandPointerAnimate* hand = _handPointerAnimate.Get()) hand->AnimateStop();
}

// A missing hand counts as not running. Callers may then call StartHandHint again and again, which
// has no effect without a hand.
bool Drawing::HandHintRuns() const {
    const HandPointerAnimate* hand = _handPointerAnimate.Get();
    return hand && hand->IsRunned();
}
