#pragma once
// The swipe area over the onboarding pages. A drag that arrives within MAX_SWIPE_TIME of the
// press counts as a swipe while the finger is still down: leftwards turns to the next page,
// anything else (rightwards, straight up or down) to the previous one. One turn at a time: the
// next swipe is accepted once OnScreenRewindComplete reports the turn finished.
#include "platform/Component.h"
#include "platform/LifeToken.h"
#include "platform/Input.h"
#include "platform/Math.h"

class ScreenRewind;

class TouchPadForScreens : public ComponentT<TouchPadForScreens>, public IPointerHandler {
public:
    static constexpr float MAX_SWIPE_TIME = 0.5f;
    // In screen pixels, so in practice any drag counts.
    static constexpr float MIN_SWIPE_DISTANCE = 0.17f;

    Handle<ScreenRewind> screenRewind;
    float startTime = 0;
    Vector2 startPos{};
    bool dragDetectEnable = true;

    void Start() override;
    void OnDestroy() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void ScreenRewindCompleteHandle() { dragDetectEnable = true; }
};
