/*
 * Turns a drag into at most one page turn. A press records time and position, the first drag to
 * pass both limits clears dragDetectEnable, and the completion event sets it again.
 */
#include "onboarding/TouchPadForScreens.h"

#include "drawing/FieldEventManager.h"
#include "onboarding/ScreenRewind.h"
#include "platform/Time.h"

void TouchPadForScreens::Start() {
    FieldEventManager::OnScreenRewindComplete.Subscribe(this, [this] { ScreenRewindCompleteHandle(); });
}

void TouchPadForScreens::OnDestroy() { FieldEventManager::OnScreenRewindComplete.Unsubscribe(this); }

void TouchPadForScreens::OnPointerDown(const PointerEventData& e) {
    startTime = Time::time;
    startPos = e.position;
}

void TouchPadForScreens::OnDrag(const PointerEventData& e) {
    if (!dragDetectEnable || !screenRewind) return;
    if (Time::time - startTime > MAX_SWIPE_TIME) return;
    if ((e.position - startPos).Length() < MIN_SWIPE_DISTANCE) return;
    // Cleared before the turn, because at either end ScreenRewind raises completion within that
    // call; clearing it afterwards would leave swiping locked.
    dragDetectEnable = false;
    if (startPos.x - e.position.x > 0) screenRewind->ScreenLeftRewind();
    else screenRewind->ScreenRightRewind();
}
