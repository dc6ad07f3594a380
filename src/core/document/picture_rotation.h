// Turning a picture block a quarter turn clockwise: decode its rows, turn, encode them again.
#pragma once

#include <cstdint>
#include <vector>

#include "document/figure.h"
#include "raster/bitmap.h"

namespace etiqora {

// The block's rows as a bitmap of width x height dots (set bit = black). The rows are read as one
// run-length stream; rows the block does not hold stay white.
Bitmap decodePictureRows(const PictureBlock& block, int width, int height);

// Run-length encodes the bitmap's rows with the given bytes per row (bit 1 white, padding white):
// runs of up to 63 equal bytes as 0xC0 + count and the byte; a single byte as itself when it is
// below 100 (below 64 at the end of a row), otherwise as a run of one.
std::vector<std::uint8_t> encodePictureRows(const Bitmap& image, int bytesPerRow);

// The block of the picture turned clockwise, with the old share count; the new width is the old
// height and the new bytes per row ((height + 15) / 16) * 2.
PictureBlock rotatePictureBlock(const PictureBlock& block, int width, int height);

} // namespace etiqora
