#pragma once
// The collection of one difficulty: level numbers (1-based) of completed pictures in the order of
// their first completion, each at most once. Saved with the field name as its key.
#include <cstdint>
#include <vector>

struct CollectionModif {
    std::vector<std::int32_t> collections;

    bool operator==(const CollectionModif&) const = default;
};
