// QR Code Model 1 (ISO/IEC 18004:2000 Annex M): extension patterns and codeword placement.
#pragma once

#include "symbols/qrcode/qr_codewords.h"
#include "symbols/qrcode/qr_matrix.h"

namespace etiqora::qr {

// Finder patterns, separators, timing patterns, extension patterns, the dark module and the reserved
// format information areas of a Model 1 symbol. Model 1 has no alignment patterns and no version
// information.
void drawModel1Functions(Grid& grid);

// Places the codewords in Model 1's fixed blocks: 2 x 4 blocks up the two rightmost column pairs,
// 4 x 2 blocks up the middle columns from right to left, then 2 x 4 blocks up the column pairs left of
// the timing pattern, each block's most significant bit at its lower right. Slots beyond the bits get 0.
void placeModel1(Grid& grid, const BitStream& bits);

} // namespace etiqora::qr
