#pragma once
// The difficulty. Every per-difficulty array has three slots indexed by its numeric value, and
// its name is the folder of that difficulty's level files, so the spelling is data.
#include <array>
#include <cstdint>
#include <string_view>

enum class Level : std::int32_t { Easy = 0, Medium = 1, Hard = 2 };

inline constexpr int kLevelCount = 3;
inline constexpr std::array<Level, kLevelCount> kAllLevels{Level::Easy, Level::Medium, Level::Hard};

// Slot of a difficulty in the per-difficulty arrays.
constexpr int LevelIndex(Level level) { return static_cast<int>(level); }

// "Easy", "Medium", "Hard" (the difficulty table's names); any other value reads as "Easy", as
// the level counters treat it.
std::string_view LevelName(Level level);
