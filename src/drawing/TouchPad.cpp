/*
 * Forwards each pointer event to FieldEventManager; GetPosition gives the last dragged point, so a
 * plain tap leaves it unchanged.
 */
#include "drawing/TouchPad.h"

#include "drawing/FieldEventManager.h"

void TouchPad::OnPointerDown(const PointerEventData& e) { FieldEventManager::SendOnTouchDown(e.position); }

void TouchPad::OnDrag(const PointerEventData& e) {
    position = e.position;
    FieldEventManager::SendOnTouchDrag(position);
}

void TouchPad::OnPointerUp(const PointerEventData& e) { FieldEventManager::SendOnTouchUp(e.position); }
