#pragma once
// Line counter of the picture being drawn: how many lines it has and how many are drawn. The
// game scene and the progress bar load and clear it at every level start, the drawing engine
// counts accepted lines, the progress bar and the level-leave dialog read it. Reached through
// Progress::Instance(); not saved.
#include "model/Figure.h"
#include "model/PersistentSingleton.h"

class Progress : public PersistentSingleton<Progress> {
public:
    int MaxProgressCount() const { return maxProgressCount; }
    int ProgressCount() const { return progressCount; }

    // MaxProgressCount := lines of all figures; ProgressCount is left alone.
    void LoadProgressCount(const Composition& currentComposition);
    // Wraps to 0 past MaxProgressCount; counts without limit while no composition is loaded.
    void ProgressCountIncrement();
    void ProgressCountClear() { progressCount = 0; }

private:
    int maxProgressCount = 0;
    int progressCount = 0;
};
