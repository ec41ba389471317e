#pragma once
// Uniform random floats over [lo, hi] with both ends reachable, as the banner picks expect, and
// the rounding they apply to them. Banner components take the source as a field so tests can
// script the draws.
#include <cmath>
#include <functional>
#include <memory>
#include <random>

using UniformFloat = std::function<float(float lo, float hi)>;

inline UniformFloat InclusiveUniform() {
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine](float lo, float hi) {
        // 2^24 + 1 evenly spaced steps: exact in a float, and hi itself is one of them.
        constexpr std::uint32_t kSteps = 1u << 24;
        const std::uint32_t i = std::uniform_int_distribution<std::uint32_t>(0, kSteps)(*engine);
        return lo + (hi - lo) * (static_cast<float>(i) / static_cast<float>(kSteps));
    };
}

// Nearest integer, halves to even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
inline int RoundHalfToEven(float u) {
    const float f = std::floor(u);
    const float diff = u - f;
    int k = static_cast<int>(f);
    if (diff > 0.5f || (diff == 0.5f && (k % 2 != 0))) ++k;
    return k;
}
