// Filling and copying the character assignment of a printer font, and its undo history.
#include "tools/font_assignment.h"

#include <algorithm>

#include "text/code_pages.h"

namespace etiqora {

const std::vector<FontScript>& fontScripts() {
    static const std::vector<FontScript> scripts = {
        {"Western", 0}, {"Cyrillic", 204}, {"Symbol", 2},  {"Greek", 161},
        {"Central Europe", 238}, {"Turkish", 162}, {"Baltic", 186}, {"OEM Charset", 255},
    };
    return scripts;
}

AssignmentGrid sourceGrid(int charset) {
    // The printer code page tables carry the Windows pages the character sets stand for.
    int page = codepage::English437;
    switch (charset) {
    case 0: page = codepage::WinWestern1252; break;
    case 238: page = codepage::WinCe1250; break;
    case 204: page = codepage::WinCyrillic1251; break;
    case 161: page = codepage::WinGreek1253; break;
    case 162: page = codepage::WinTurkish1254; break;
    case 186: page = codepage::WinBaltic1257; break;
    default: break;
    }
    AssignmentGrid grid{};
    for (int k = 0; k < AssignmentCells; ++k) {
        const auto byte = static_cast<std::uint8_t>(32 + k);
        if (charset == 2) {
            grid[k] = static_cast<char16_t>(0xF000 + byte);
            continue;
        }
        const char16_t c = byteToUnicode(page, byte);
        grid[k] = c == NoCharacter ? 0 : c;
    }
    return grid;
}

char16_t typicalLetter(int charset) {
    if (charset == 2) return 0xF041; // the symbol page's A
    // Byte C1h is a capital of its own in most pages; Central European and Turkish share it with the
    // Western page, so they are known by c with caron (E8h) and g with breve (F0h).
    const int byte = charset == 238 ? 0xE8 : charset == 162 ? 0xF0 : 0xC1;
    return sourceGrid(charset)[byte - 32];
}

int copyBlock(AssignmentGrid& target, const AssignmentGrid& source, GridBlock block, int start) {
    int cell = std::clamp(start, 0, AssignmentCells - 1);
    for (int r = block.top; r <= block.bottom; ++r)
        for (int c = block.left; c <= block.right; ++c) {
            if (cell >= AssignmentCells) return AssignmentCells - 1;
            target[cell++] = source[r * AssignmentColumns + c];
        }
    return std::min(cell, AssignmentCells - 1);
}

std::vector<AssignedChar> assignedCharacters(const AssignmentGrid& target) {
    std::vector<AssignedChar> chars;
    for (int k = 0; k < AssignmentCells; ++k)
        if (target[k] != 0) chars.push_back({static_cast<std::uint8_t>(32 + k), target[k]});
    return chars;
}

void AssignmentHistory::take(const AssignmentSnapshot& snapshot) {
    if (snapshots_.size() == Capacity) snapshots_.pop_front();
    snapshots_.push_back(snapshot);
}

const AssignmentSnapshot* AssignmentHistory::undo() {
    if (snapshots_.empty()) return nullptr;
    if (snapshots_.size() > 1) snapshots_.pop_back();
    return &snapshots_.back();
}

} // namespace etiqora
