#include "scene/PointsList.h"

#include <algorithm>

#include "platform/World.h"

void PointsList::Start() { StartRoutine(PositionAtEndOfFrame()); }

Routine PointsList::PositionAtEndOfFrame() {
    co_await EndOfFrame{};
    InitialPositionPointsList();
}

void PointsList::Update() {
    // A new picture refills the list with another height: start it again from the top, with
    // limits that fit it.
    Node* list = pointsList.Get();
    if (positioned_ && list && list->Height() != positionedHeight_) InitialPositionPointsList();
}

float PointsList::ListScreenY() const {
    const Node* list = pointsList.Get();
    return list ? World::Current().WorldToScreen(list, list->Position()).y : 0;
}

void PointsList::InitialPositionPointsList() {
    Node* list = pointsList.Get();
    Node* frame = GetNode();
    if (!World::HasCurrent() || !list || !frame) return;
    World& world = World::Current();
    // Heights in screen pixels: layout units would misplace the list wherever the canvas is
    // scaled (every screen but the reference one).
    pointListRect = world.ScreenRectOf(list);
    wrapperRect = world.ScreenRectOf(frame);
    diffHeightScreen = pointListRect.h - wrapperRect.h;
    pointListDraggable = diffHeightScreen > 0;
    const Vector2 f = world.WorldToScreen(frame, frame->Position());
    defaultListPosScreen = {f.x, f.y + wrapperRect.h / 2 - pointListRect.h / 2, 0};
    listMaxYScreen = defaultListPosScreen.y + diffHeightScreen;

    // Screen pixels are world units under a screen canvas; through the camera otherwise.
    Vector3 position = list->Position();
    const float targetY = f.y - diffHeightScreen / 2;
    position.y = world.InScreenSpace(list) ? targetY : world.MainCamera().ScreenToWorldPoint({f.x, targetY, 0}).y;
    list->SetPosition(position);
    positioned_ = true;
    positionedHeight_ = list->Height();
}

void PointsList::OnPointerDown(const PointerEventData& e) { offsetScreen = ListScreenY() - e.position.y; }

void PointsList::OnDrag(const PointerEventData& e) { MoveListTo(e.position.y + offsetScreen); }

void PointsList::OnScroll(const PointerEventData&, float amount) {
    const Node* list = pointsList.Get();
    if (!list) return;
    // Wheel down (negative) brings the lower items up into the frame.
    MoveListTo(ListScreenY() - amount * kWheelStep * list->LossyScale().y);
}

void PointsList::MoveListTo(float screenY) {
    Node* list = pointsList.Get();
    if (!list || !positioned_ || !pointListDraggable) return;
    World& world = World::Current();
    const float y = std::clamp(screenY, defaultListPosScreen.y, listMaxYScreen);
    Vector3 position = list->Position();
    position.y = world.InScreenSpace(list) ? y : world.MainCamera().ScreenToWorldPoint({defaultListPosScreen.x, y, 0}).y;
    list->SetPosition(position);
}
