#pragma once
// The one table of the difficulties: what each one is called, where its level files are, how
// many there are and which numbers its squared paper runs over. Code that would otherwise ask
// "which difficulty is this?" reads its row instead.
#include <array>
#include <string_view>

#include "localization/Words.h"
#include "model/Level.h"

struct DifficultyRow {
    Level level;
    std::string_view name;  // "Easy": the level files' folder and the command line's word
    Words nameWord;         // the difficulty's name in the word and localization tables
    int levelCount;         // level files gc_level1 .. gc_levelN
    int lowest, highest;    // the numbers on both axes of the squared paper
    constexpr int Span() const { return highest - lowest; }
};

// Every difficulty, in menu order (the order of the Level values).
inline constexpr std::array<DifficultyRow, kLevelCount> kDifficulties{{
    {Level::Easy, "Easy", Words::levelEasy, 30, 0, 5},
    {Level::Medium, "Medium", Words::levelMedium, 50, 0, 10},
    {Level::Hard, "Hard", Words::levelHard, 117, -5, 5},
}};

// The row of a difficulty; a value outside the table reads as the first row, as the level
// counters treat it.
constexpr const DifficultyRow& DifficultyOf(Level level) {
    const int index = LevelIndex(level);
    return index >= 0 && index < kLevelCount ? kDifficulties[static_cast<size_t>(index)] : kDifficulties[0];
}

// The row whose name matches, ignoring case; null when none does.
const DifficultyRow* FindDifficulty(std::string_view name);
