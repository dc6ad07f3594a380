// The module grid under construction: function patterns of Model 2 and Micro QR and data placement.
#pragma once

#include <cstdint>
#include <vector>

#include "symbols/qrcode/qr_codewords.h"
#include "symbols/qrcode/qr_types.h"

namespace etiqora::qr {

struct Grid {
    static constexpr std::uint8_t Dark = 1, Function = 2;

    explicit Grid(int n) : size(n), cells(static_cast<std::size_t>(n) * n, 0) {}

    std::uint8_t& at(int x, int y) { return cells[static_cast<std::size_t>(y) * size + x]; }
    std::uint8_t at(int x, int y) const { return cells[static_cast<std::size_t>(y) * size + x]; }
    bool dark(int x, int y) const { return at(x, y) & Dark; }
    bool isFunction(int x, int y) const { return at(x, y) & Function; }
    void setFunction(int x, int y, bool dark) {
        at(x, y) = static_cast<std::uint8_t>(Function | (dark ? Dark : 0));
    }

    int size;
    std::vector<std::uint8_t> cells;
};

// 7 x 7 finder pattern with its top left corner at (x, y), plus the light separator cells around it that
// lie inside the symbol.
void drawFinder(Grid& grid, int x, int y);

// Finder patterns with their separators, the two timing patterns, the reserved (still light) format
// information areas and the dark module, which Models 1 and 2 share.
void drawFindersTimingAndFormatAreas(Grid& grid);
// Finder patterns, separators, timing patterns, alignment patterns and the dark module of Model 2, and the
// reserved (still light) format and version information areas.
void drawModel2Functions(Grid& grid, int version);
// Finder, separator, the two timing patterns and the reserved format area of Micro QR.
void drawMicroFunctions(Grid& grid);

// Places the bits upwards and downwards in two-module columns from the right (ISO/IEC 18004 7.7.3),
// skipping function modules and, for Model 2, the vertical timing column. Unfilled modules stay light.
void placeZigzag(Grid& grid, const BitStream& bits, bool skipTimingColumn);

} // namespace etiqora::qr
