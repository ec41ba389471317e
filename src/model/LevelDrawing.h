#pragma once
// A per-difficulty counter (level counts, the level being played). The shipped difficulties
// keep their named fields; rows of the difficulty table past them use `further`. Indexing with
// a negative value reaches `easy`, as the level counters treat it.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/Level.h"

struct LevelDrawing {
    std::int32_t easy = 0;
    std::int32_t medium = 0;
    std::int32_t hard = 0;
    std::vector<std::int32_t> further;  // Level{3} onwards

    LevelDrawing() = default;
    LevelDrawing(std::int32_t easy_, std::int32_t medium_, std::int32_t hard_) : easy(easy_), medium(medium_), hard(hard_) {}

    std::int32_t& operator[](Level level) {
        switch (LevelIndex(level)) {
            case 1: return medium;
            case 2: return hard;
            default: break;
        }
        if (LevelIndex(level) < 3) return easy;
        const auto slot = static_cast<size_t>(LevelIndex(level) - 3);
        if (further.size() <= slot) further.resize(slot + 1, 0);
        return further[slot];
    }
    std::int32_t operator[](Level level) const {
        if (LevelIndex(level) < 3) return const_cast<LevelDrawing&>(*this)[level];
        const auto slot = static_cast<size_t>(LevelIndex(level) - 3);
        return slot < further.size() ? further[slot] : 0;
    }
    // A slot never written reads as 0 and compares so.
    bool operator==(const LevelDrawing& other) const {
        if (easy != other.easy || medium != other.medium || hard != other.hard) return false;
        for (size_t i = 0; i < std::max(further.size(), other.further.size()); ++i)
            if ((*this)[static_cast<Level>(i + 3)] != other[static_cast<Level>(i + 3)]) return false;
        return true;
    }
};
