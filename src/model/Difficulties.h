#pragma once
// The one table of the difficulties, read from the resource file difficulties.json: what each
// one is called, where its level files are, how many there are, which numbers its squared
// paper runs over and how the main menu shows it. Code that would otherwise ask "which
// difficulty is this?" reads its row instead; everything else about a difficulty (the field's
// mapping, the collection's scale, the editor's range) follows from the row's range.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Level.h"

struct DifficultyRow {
    // The field is ten cells across whatever the range: a range of five numbers gets two cells
    // per unit, one of twenty half a cell.
    static constexpr int kFieldCells = 10;

    Level level{};          // its position in the table
    std::string name;       // "Easy": the level files' folder and the command line's word
    std::string nameKey;    // "levelEasy": its name in the word and localization tables
    std::string rangeKey;   // "rangeEasy": the main menu's line under the name
    int levelCount = 0;     // level files gc_level1 .. gc_levelN
    int lowest = 0, highest = 5;  // the numbers on both axes of the squared paper
    std::uint32_t menuColor = 0;  // 0xRRGGBB of its main-menu button
    std::string pictogram;        // sprite beside its name on the main menu

    int Span() const { return highest - lowest; }
    float CellsPerUnit() const { return static_cast<float>(kFieldCells) / static_cast<float>(Span()); }
    // The axes cross inside the paper (a range below zero) rather than run along its edges.
    bool AxesInside() const { return lowest < 0; }
    // A unit never gets less than one ruling: a range wider than the field rules half cells.
    float RulingsPerCell() const { return CellsPerUnit() < 1 ? 1 / CellsPerUnit() : 1; }
    // Every n-th number is written beside the axes, so that they never overlap.
    int NumberStep() const { return Span() > kFieldCells ? (Span() + kFieldCells - 1) / kFieldCells : 1; }
    // The level files' and the editor's "area_size": "0..5", "-5..5".
    std::string AreaSize() const { return std::to_string(lowest) + ".." + std::to_string(highest); }
    // The names that scripts click: "EasyButton" on the main menu, "EditorRangeEasy" in the editor.
    std::string MenuButtonName() const { return name + "Button"; }
    std::string EditorRangeName() const { return "EditorRange" + name; }
};

namespace Difficulties {
// Every difficulty, in menu order (the order of the Level values). Read from the current
// resource root's difficulties.json at first use (again when the root changes); a root without
// one, like a test folder of a few level files, uses the located resources' table. Main thread
// and loader threads alike; the rows stay valid for the whole run.
const std::vector<DifficultyRow>& All();
int Count();
// Why the table is empty, when it is (no file, not JSON, a bad row).
const std::string& Error();
// Reads a table's text; rows are checked (a name, a positive level count, a range of at least
// one unit, unique names). Empty, with the reason in `error`, when any row is bad.
std::vector<DifficultyRow> Parse(std::string_view text, std::string* error);
}  // namespace Difficulties

// A per-difficulty list: one `value` for every row of the table.
template <class T>
std::vector<T> PerDifficulty(const T& value) {
    return std::vector<T>(static_cast<size_t>(Difficulties::Count()), value);
}

// The row of a difficulty; a value outside the table reads as the first row, as the level
// counters treat it.
const DifficultyRow& DifficultyOf(Level level);

// The row whose name matches, ignoring case; null when none does.
const DifficultyRow* FindDifficulty(std::string_view name);
