#pragma once
// Puts the level list right under the screen's controls once the first frame has laid the
// screen out: the list's position moves to the bottom edge of the controls' rectangle (x and z
// kept). Once per screen start. Scrolling itself is the ScrollArea's job.
#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Routine.h"


class LevelsScroll : public ComponentT<LevelsScroll> {
public:
    NodeHandle blocksList;
    NodeHandle controlsWrapper;

    void Start() override;
    // Moves the list now (the routine calls it at the end of the first frame).
    void Place();

private:
    Routine PlaceAtEndOfFrame();
};
