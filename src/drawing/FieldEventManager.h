#pragma once
// The game's process-wide event bus. Components that hold no references to each other talk
// through these static events: the field's touch surface reports the pointer to the drawing
// engine, the colour picker reports colour choices, the drawing engine reports counted lines,
// the progress bar reports a finished picture, and a few menu notices. The events outlive every
// scene; handlers of destroyed components are skipped. Raise only through the Send... calls.
#include "model/ColorIndex.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

class FieldEventManager : public ComponentT<FieldEventManager> {
public:
    // Pointer on the field's touch surface; screen pixels, origin bottom-left.
    static inline Event<Vector2> OnTouchPadDown;
    static inline Event<Vector2> OnTouchPadDrag;
    static inline Event<Vector2> OnTouchPadUp;
    // The colour picker chose a colour (the drawing engine stores it as the selected colour).
    static inline Event<ColorIndex> OnChangeColor;
    // A line was counted (also raised when a composition starts, to show the reset).
    static inline Event<> OnLinePassed;
    static inline Event<> OnAllFiguresPassed;
    static inline Event<> OnStateManagerInitiated;
    static inline Event<> OnMenuPanelClose;
    static inline Event<> OnMenuExitGameShow;
    static inline Event<> OnAdsShowing;
    static inline Event<> OnNeedToShowAds;
    static inline Event<> OnRewardedAdsShow;
    static inline Event<> OnScreenRewindComplete;
    static inline Event<> OnTestShowAd;
    // Hides the hint hand (settings opened, level-leave dialog opened, point list switched).
    static inline Event<> HandPointerHide;

    static void SendOnTouchDown(Vector2 coord) { OnTouchPadDown.Raise(coord); }
    static void SendOnTouchDrag(Vector2 coord) { OnTouchPadDrag.Raise(coord); }
    static void SendOnTouchUp(Vector2 coord) { OnTouchPadUp.Raise(coord); }
    static void SendOnChangeColor(ColorIndex colorIndex) { OnChangeColor.Raise(colorIndex); }
    static void SendOnLinePassed() { OnLinePassed.Raise(); }
    static void SendOnAllFiguresPassed() { OnAllFiguresPassed.Raise(); }
    static void SendOnStateManagerInitiated() { OnStateManagerInitiated.Raise(); }
    static void SendOnMenuPanelClose() { OnMenuPanelClose.Raise(); }
    static void SendOnMenuExitGameShow() { OnMenuExitGameShow.Raise(); }
    static void SendOnAdsShowing() { OnAdsShowing.Raise(); }
    static void SendOnNeedToShowAds() { OnNeedToShowAds.Raise(); }
    static void SendOnRewardedAdsShow() { OnRewardedAdsShow.Raise(); }
    static void SendOnScreenRewindComplete() { OnScreenRewindComplete.Raise(); }
    static void SendOnTestShowAd() { OnTestShowAd.Raise(); }
    static void SendHandPointerHide() { HandPointerHide.Raise(); }
};
