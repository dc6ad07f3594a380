// Data mask patterns (ISO/IEC 18004 7.8) and the program's choice of mask for each model.
#pragma once

#include <cstdint>
#include <vector>

#include "symbols/qrcode/qr_matrix.h"
#include "symbols/qrcode/qr_types.h"

namespace etiqora::qr {

// Whether mask pattern `pattern` (0..7) inverts the module in row i, column j.
constexpr bool maskBit(int pattern, int i, int j) {
    switch (pattern) {
    case 0:
        return (i + j) % 2 == 0;
    case 1:
        return i % 2 == 0;
    case 2:
        return j % 3 == 0;
    case 3:
        return (i + j) % 3 == 0;
    case 4:
        return (i / 2 + j / 3) % 2 == 0;
    case 5:
        return (i * j) % 2 + (i * j) % 3 == 0;
    case 6:
        return ((i * j) % 2 + (i * j) % 3) % 2 == 0;
    default:
        return ((i + j) % 2 + (i * j) % 3) % 2 == 0;
    }
}

// Micro QR mask references 0..3 use the QR patterns 1, 4, 6 and 7.
inline constexpr int MicroMaskPattern[4] = {1, 4, 6, 7};

// Inverts the data modules (not the function modules) under the pattern.
void applyMask(Grid& grid, int pattern);

// Score of the first stage: 20888 - 3 x the number of 2 x 2 blocks of one colour. `modules` holds one
// byte per module, 1 = dark.
int blockScore(const std::vector<std::uint8_t>& modules, int size);
// Penalty of the second stage: runs of five or more, 1:1:3:1:1 patterns and the dark proportion.
int secondStagePenalty(const std::vector<std::uint8_t>& modules, int size);

// Model 1 and 2: the two-stage choice; every candidate is judged with its format information in place.
int chooseMask(const Grid& grid, QrModel model, int version, QrEcLevel level);
// Micro QR: the mask reference 0..3 with the most dark modules along the right and bottom edges.
int chooseMicroMask(const Grid& grid);

} // namespace etiqora::qr
