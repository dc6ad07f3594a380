// Which Unicode character goes under which printer code in a font being made: the source grid of a
// script, the 224 target cells (codes 32-255), copying blocks between them, and the undo history.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace etiqora {

inline constexpr int AssignmentCells = 224, AssignmentColumns = 32, AssignmentRows = 7;

using AssignmentGrid = std::array<char16_t, AssignmentCells>; // 0 = empty; cell k stands for code 32 + k

// The scripts a font can offer, in the order the Script box lists them, with their character sets.
struct FontScript {
    std::string_view name;
    int charset;
};
const std::vector<FontScript>& fontScripts();

// The source grid of a character set: cell k holds the character of byte 32 + k in the set's Windows
// code page (1252, 1250, 1251, 1253, 1254, 1257); the symbol set maps byte b to U+F000 + b as symbol
// fonts encode it; any other set (OEM, the default set) uses code page 437.
AssignmentGrid sourceGrid(int charset);

// A letter typical of a script: a font whose charmap has it is taken to cover the script. For every
// script but Western it is one the Western page lacks, so that a Western font does not pass for another
// script.
char16_t typicalLetter(int charset);

// A rectangle of source cells, inclusive.
struct GridBlock {
    int top = 0, left = 0, bottom = 0, right = 0;
    bool operator==(const GridBlock&) const = default;
};

// Writes the block row by row into the target from cell `start` on, wrapping at row ends, until the block
// is exhausted or cell 223 was written. Returns the cell to select next: the one after the last written,
// at most 223.
int copyBlock(AssignmentGrid& target, const AssignmentGrid& source, GridBlock block, int start);

// The characters of the non-empty cells with their codes, in code order.
struct AssignedChar {
    std::uint8_t code;
    char16_t character;
};
std::vector<AssignedChar> assignedCharacters(const AssignmentGrid& target);

// Snapshots of the target grid with both grids' selections; at most 20, the oldest dropped.
struct AssignmentSnapshot {
    AssignmentGrid target{};
    GridBlock sourceSelection;
    int targetSelection = 0;
    bool operator==(const AssignmentSnapshot&) const = default;
};

class AssignmentHistory {
public:
    static constexpr std::size_t Capacity = 20;
    void clear() { snapshots_.clear(); }
    void take(const AssignmentSnapshot& snapshot);
    // Steps back one snapshot, never past the first; the snapshot to restore (the first when there is no
    // earlier one).
    const AssignmentSnapshot* undo();
    std::size_t size() const { return snapshots_.size(); }

private:
    std::deque<AssignmentSnapshot> snapshots_;
};

} // namespace etiqora
