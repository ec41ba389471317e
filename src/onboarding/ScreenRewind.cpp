/*
 * Slides the strip by one page width, measured in Start, and keeps a zero-based page index that
 * changes before the tween has run.
 */
#include "onboarding/ScreenRewind.h"

#include <cmath>

#include "drawing/FieldEventManager.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "platform/World.h"

void ScreenRewind::Start() {
    if (markerLeft && markerRight) step = std::fabs(markerRight->Position().x - markerLeft->Position().x);
    maxScreenCount_ = screens ? static_cast<int>(screens->ChildCount()) : 0;
}

void ScreenRewind::ScreenLeftRewind() { Turn(+1); }
void ScreenRewind::ScreenRightRewind() { Turn(-1); }

void ScreenRewind::Turn(int direction) {
    const int previous = screenCount_;
    screenCount_ += direction;
    Node* strip = screens.Get();
    // With four pages the index stays within 0 to 3: a turn from 3 to 4 is put back. Completion is
    // raised here too, because the swipe detector stays locked until it hears it.
    if (screenCount_ > maxScreenCount_ - 1 || screenCount_ < 0 || !strip) {
        screenCount_ = previous;
        FieldEventManager::SendOnScreenRewindComplete();
        return;
    }
    Vector3 p = strip->Position();
    p.x -= direction * step;
    World::Current().Tweens().Move(strip, p, swipeTiming)->SetEase(Ease::OutCubic).OnComplete([] {
        FieldEventManager::SendOnScreenRewindComplete();
    });
}
