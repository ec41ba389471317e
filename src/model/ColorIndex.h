#pragma once
// A drawing colour. The order is the colour picker's and that of every per-colour table
// (sprites, materials, text colours).
#include <array>
#include <cstdint>
#include <string_view>

enum class ColorIndex : std::int32_t { Red = 0, Orange = 1, Yellow = 2, Green = 3, Cyan = 4, Blue = 5, Violet = 6 };

inline constexpr int kColorCount = 7;
// The colour words of the level files, in ColorIndex order.
inline constexpr std::array<std::string_view, kColorCount> kColorWords{"red", "orange", "yellow", "green",
                                                                        "cyan", "blue", "violet"};
