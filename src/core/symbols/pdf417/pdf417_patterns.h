// PDF417 row structure: cluster patterns, start and stop patterns, row indicators, the module matrix.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "symbols/pdf417/pdf417_types.h"

namespace etiqora {

// The 929 codeword patterns of clusters 0, 3 and 6, indexed [row % 3][codeword]; see the table file
// for the bit order.
extern const std::array<std::array<std::uint16_t, 929>, 3> Pdf417ClusterPatterns;

// The 17 modules of codeword `value` in cluster `row % 3`, first module in bit 16.
inline std::uint32_t pdf417CodewordPattern(int row, int value) {
    return 0x10000u |
           Pdf417ClusterPatterns[static_cast<std::size_t>(row % 3)][static_cast<std::size_t>(value)];
}

inline constexpr std::uint32_t Pdf417StartPattern = 0x1fea8; // 17 modules, first in bit 16
inline constexpr std::uint32_t Pdf417StopPattern = 0x3fa29;  // 18 modules, first in bit 17

// Row indicator codewords (ISO/IEC 15438, 5.3.2), for a symbol of `rows` rows, `dataColumns` columns
// and error-correction level `ecLevel`.
int pdf417LeftIndicator(int row, int rows, int dataColumns, int ecLevel);
int pdf417RightIndicator(int row, int rows, int dataColumns, int ecLevel);

// Fills symbol.modules from symbol.codewords, rows, dataColumns and ecLevel.
void buildPdf417Modules(Pdf417Symbol& symbol);

} // namespace etiqora
