/*
 * Totals a picture's lines and counts up to that number.
 */
#include "model/Progress.h"

void Progress::LoadProgressCount(const Composition& currentComposition) {
    int total = 0;
    for (const auto& figure : currentComposition) total += static_cast<int>(figure.lines.size());
    maxProgressCount = total;
}

void Progress::ProgressCountIncrement() {
    // With a maximum of 5, 4 becomes 5, then 0.
    if (maxProgressCount != 0 && progressCount + 1 > maxProgressCount) progressCount = 0;
    else ++progressCount;
}
