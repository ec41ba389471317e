/*
 * Forwards a control's pointer events to the nearest ScrollArea among its ancestors, looked up
 * afresh on each press, and disables the control's Button while the press is a scroll.
 */
#include "menus/ScrollDragRelay.h"

#include "menus/ScrollArea.h"
#include "platform/Button.h"
#include "platform/Node.h"

ScrollArea* ScrollDragRelay::FindArea() const {
    for (Node* n = GetNode() ? GetNode()->Parent() : nullptr; n; n = n->Parent())
        if (auto* a = n->GetComponent<ScrollArea>()) return a;
    return nullptr;
}

void ScrollDragRelay::OnPointerDown(const PointerEventData& e) {
    area_ = FindArea();
    cancelled_ = false;
    if (ScrollArea* a = area_.Get()) a->OnPointerDown(e);
}

void ScrollDragRelay::OnDrag(const PointerEventData& e) {
    ScrollArea* a = area_.Get();
    if (!a) return;
    a->OnDrag(e);
    // Asked after forwarding, so the move that crosses the area's drag threshold already counts.
    if (a->Dragging() && !cancelled_) {
        cancelled_ = true;
        if (auto* b = GetNode()->GetComponent<Button>()) b->interactable = false;
    }
}

void ScrollDragRelay::OnPointerUp(const PointerEventData& e) {
    if (ScrollArea* a = area_.Get()) a->OnPointerUp(e);
    // The area has just cleared its dragging state, so the relay's own flag decides whether to
    // enable the button again.
    if (cancelled_) {
        cancelled_ = false;
        if (auto* b = GetNode()->GetComponent<Button>()) b->interactable = true;
    }
}
