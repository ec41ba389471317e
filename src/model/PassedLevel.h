#pragma once
// Passed flags of one difficulty: entry i tells whether level number i + 1 was completed at least
// once. Saved with the field name as its key.
#include <vector>

struct PassedLevel {
    std::vector<bool> levels;

    bool operator==(const PassedLevel&) const = default;
};
