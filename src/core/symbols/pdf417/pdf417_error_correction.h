// PDF417 error correction: the automatic level and Reed-Solomon codewords over GF(929).
#pragma once

#include <cstdint>
#include <vector>

namespace etiqora {

inline constexpr int Pdf417MaxEcLevel = 8;

// Number of error-correction codewords of a level: 2^(level + 1).
constexpr int pdf417EcCodewords(int level) {
    return 2 << level;
}

// The level chosen from the codeword count before error correction (length descriptor included).
constexpr int pdf417AutoEcLevel(int count) {
    if (count <= 31) return 1;
    if (count <= 63) return 2;
    if (count <= 127) return 3;
    if (count <= 255) return 4;
    if (count <= 511) return 5;
    return 6;
}

// Appends the 2^(level + 1) error-correction codewords of `codewords[0, dataCount)` at
// codewords[dataCount...]; the vector must already hold dataCount + 2^(level + 1) entries.
void writePdf417ErrorCorrection(std::vector<std::uint16_t>& codewords, int dataCount, int level);

} // namespace etiqora
