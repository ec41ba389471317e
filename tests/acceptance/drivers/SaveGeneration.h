#pragma once
// The saved state of "generation" g for the kill test: a deterministic function of g whose
// text changes length from one generation to the next (so a torn write cannot pass for a
// whole one). The generation itself sits in the Hard unlock limit. Shared by the writer and
// the test that checks what it left behind.
#include "model/StateManagerData.h"
#include "model/Difficulties.h"

inline StateManagerData SaveGeneration(int g) {
    StateManagerData d;
    d.language = static_cast<Languages>(g % 3);
    d.menuSound = g & 1;
    d.menuVibration = g & 2;
    d.menuMusic = g & 4;
    const int lengths[Difficulties::Count()] = {30, 50, 117};
    for (int level = 0; level < Difficulties::Count(); ++level) {
        const int collected = (g * 7 + level * 13) % (lengths[level] + 1);
        for (int n = 1; n <= collected; ++n) d.collectionsModif[level].collections.push_back((n * 17 + g) % lengths[level] + 1);
        d.passedLevels[level].levels.resize(static_cast<size_t>(lengths[level]));
        for (int i = 0; i < lengths[level]; ++i) d.passedLevels[level].levels[static_cast<size_t>(i)] = (i + g) % 3 == 0;
    }
    d.blockedLevelsIndex = {1000, 1000, g};
    return d;
}

inline int GenerationOf(const StateManagerData& d) { return d.blockedLevelsIndex[2]; }
