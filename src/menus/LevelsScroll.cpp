/*
 * Delays the move by a coroutine, since Place reads world corners that are only right after
 * layout.
 */
#include "menus/LevelsScroll.h"

#include "platform/Node.h"

void LevelsScroll::Start() { StartRoutine(PlaceAtEndOfFrame()); }

Routine LevelsScroll::PlaceAtEndOfFrame() {
    co_await EndOfFrame{};
    Place();
}

void LevelsScroll::Place() {
    if (!blocksList || !controlsWrapper) return;
    Vector3 p = blocksList->Position();
    // Corner 0 lies on the bottom edge.
    p.y = controlsWrapper->GetWorldCorners()[0].y;
    blocksList->SetPosition(p);
}
