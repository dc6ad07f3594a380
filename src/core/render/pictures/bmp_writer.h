// Writing a 1-bit bitmap as a monochrome BMP file (palette black, white; rows bottom-up).
#pragma once

#include <cstdint>
#include <vector>

#include "raster/bitmap.h"

namespace etiqora {

// The whole file: 14-byte file header, 40-byte info header at 203 dpi, the two palette entries, then the
// rows from the bottom up, each padded to 32 bits with white. Black dots are index 0.
std::vector<std::uint8_t> encodeMonochromeBmp(const Bitmap& image);

} // namespace etiqora
