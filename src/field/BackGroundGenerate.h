#pragma once
// Puts the squared-paper background on a screen: builds the rulings when it is created and
// rebuilds them once after a burst of size changes of its UI rectangle (a window resize may
// report several sizes in one frame). Sits on a node whose rectangle follows the screen, such
// as the screen canvas.
#include "field/LinesGenerate.h"
#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Routine.h"

class BackGroundGenerate : public ComponentT<BackGroundGenerate> {
public:
    // Set in the scene.
    NodeHandle parent;  // receives the lines
    NodeHandle canvas;  // its rectangle height sets the scale
    NodeHandle lineHorizontal, lineVertical;
    Handle<LinesGenerate> linesGenerate;

    void Awake() override;
    void OnRectSizeChanged() override;

    int PendingRebuilds() const { return pendingRebuilds; }
    int Builds() const { return builds; }

private:
    void Build();
    Routine RebuildAtEndOfFrame();
    int pendingRebuilds = 0;
    int builds = 0;  // for tests and the log: how often the grid was made
};
