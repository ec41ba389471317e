#pragma once
// The shortest edit between two sequences (Myers' O(ND) difference): which elements of each
// are kept, in order, by the other. DrawList uses it to find the draw commands that were
// added, removed or changed between two frames, so one command put in the middle of a frame
// does not make every later one count as changed.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace sequence_diff {

// Marks `keptBefore[i]` / `keptNow[j]` for the elements of a longest common subsequence of
// `before` and `now` (`same(i, j)` compares before[i] with now[j]). Gives up when more than
// `maxEdits` insertions and removals are needed, returning false with nothing marked kept.
template <class Same>
bool Align(size_t nBefore, size_t nNow, Same&& same, size_t maxEdits, std::vector<bool>& keptBefore,
           std::vector<bool>& keptNow) {
    keptBefore.assign(nBefore, false);
    keptNow.assign(nNow, false);
    const long n = static_cast<long>(nBefore), m = static_cast<long>(nNow);
    const long dMax = std::min<long>(n + m, static_cast<long>(maxEdits));
    const long offset = dMax + 1;
    // v[k + offset]: the furthest x reached on diagonal k = x - y. The way back needs each
    // step's values on diagonals -d..d: kept one after the other in `trace`.
    std::vector<long> v(static_cast<size_t>(2 * offset + 1), 0);
    std::vector<long> trace;
    auto traced = [&](long d, long k) { return trace[static_cast<size_t>(d * d + (k + d))]; };
    long found = -1;
    for (long d = 0; d <= dMax && found < 0; ++d) {
        for (long k = -d; k <= d; k += 2) {
            long x;
            if (k == -d || (k != d && v[k - 1 + offset] < v[k + 1 + offset])) x = v[k + 1 + offset];
            else x = v[k - 1 + offset] + 1;
            long y = x - k;
            while (x < n && y < m && same(static_cast<size_t>(x), static_cast<size_t>(y))) ++x, ++y;
            v[k + offset] = x;
            if (x >= n && y >= m) found = d;
        }
        for (long k = -d; k <= d; ++k) trace.push_back(v[k + offset]);
    }
    if (found < 0) return false;
    // Walk back from the end: the diagonal runs (snakes) are the kept pairs.
    long x = n, y = m;
    for (long d = found; d >= 0; --d) {
        const long k = x - y;
        long prevX = 0, prevY = 0, startX = 0;
        if (d > 0) {
            const bool down = k == -d || (k != d && traced(d - 1, k - 1) < traced(d - 1, k + 1));
            const long prevK = down ? k + 1 : k - 1;
            prevX = traced(d - 1, prevK), prevY = prevX - prevK;
            startX = down ? prevX : prevX + 1;
        }
        for (long sx = startX, sy = startX - k; sx < x && sy < y; ++sx, ++sy) {
            keptBefore[static_cast<size_t>(sx)] = true;
            keptNow[static_cast<size_t>(sy)] = true;
        }
        x = prevX, y = prevY;
    }
    return true;
}

}  // namespace sequence_diff
