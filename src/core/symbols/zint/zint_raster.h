// One call into libzint: encode data with the given options and read back its raster at one dot per module.
#pragma once

#include <optional>
#include <string_view>

#include "raster/bitmap.h"

namespace etiqora {

// What the library is asked for. The option fields keep libzint's meanings for the one symbology.
struct ZintRequest {
    int symbology = 0;
    int option2 = 0;      // Aztec: layer count (1-4 compact, 5-36 full); Data Matrix: size number
    int option3 = 0;      // Data Matrix: 100 square sizes only, 101 DMRE sizes allowed
    bool gs1 = false;     // input mode GS1
    int quarterTurns = 0; // the library turns its raster clockwise by this many quarter turns
};

// The symbol as the library rasterises it: one dot per module, dark modules black, top row first as seen
// on the printed label. Empty when the library reports anything but plain success (warnings included: a
// symbol the library had to bend the options for is not the one the figure asked for). The data ends at
// its first NUL byte, as the library reads a NUL-terminated string.
std::optional<Bitmap> zintRender(const ZintRequest& request, std::string_view data);

} // namespace etiqora
