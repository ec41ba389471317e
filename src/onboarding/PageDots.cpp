/*
 * Compares every dot and the swipe hint with the page counter on each frame, and writes a colour
 * or active state only where it differs from the wanted one.
 */
#include "onboarding/PageDots.h"

#include "onboarding/ScreenRewind.h"
#include "platform/Image.h"
#include "platform/Node.h"

void PageDots::Update() {
    const int page = screenRewind ? screenRewind->screenCount() : 0;
    for (size_t i = 0; i < dots.size(); ++i) {
        const Color want = static_cast<int>(i) == page ? current : other;
        if (dots[i] && !(dots[i]->GetColor() == want)) dots[i]->SetColor(want);
    }
    const bool last = screenRewind && page >= screenRewind->maxScreenCount() - 1;
    if (swipeHint && swipeHint->ActiveSelf() == last) swipeHint->SetActive(!last);
}
