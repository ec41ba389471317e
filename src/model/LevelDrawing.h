#pragma once
// A per-difficulty counter triple (level counts, the level being played). Indexing with Hard
// reaches `hard`, with Medium `medium`, with anything else `easy`.
#include <cstdint>

#include "model/Level.h"

struct LevelDrawing {
    std::int32_t easy = 0;
    std::int32_t medium = 0;
    std::int32_t hard = 0;

    std::int32_t& operator[](Level level) {
        switch (level) {
            case Level::Hard: return hard;
            case Level::Medium: return medium;
            default: return easy;
        }
    }
    std::int32_t operator[](Level level) const { return const_cast<LevelDrawing&>(*this)[level]; }
    bool operator==(const LevelDrawing&) const = default;
};
