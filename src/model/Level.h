#pragma once
// The difficulty: its position in the difficulty table (model/Difficulties.h), which holds
// everything else about it. The three named values are the shipped ones; a table row past them
// is Level{3} and so on.
#include <cstdint>
#include <string_view>

enum class Level : std::int32_t { Easy = 0, Medium = 1, Hard = 2 };

// Slot of a difficulty in the per-difficulty lists.
constexpr int LevelIndex(Level level) { return static_cast<int>(level); }

// The table's name ("Easy", "Medium", "Hard"); any other value reads as the first row's, as
// the level counters treat it.
std::string_view LevelName(Level level);
