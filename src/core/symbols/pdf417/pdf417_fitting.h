// Fitting a PDF417 symbol of N codewords into the figure's box: rows, columns and module size.
#pragma once

#include "symbols/pdf417/pdf417_types.h"

namespace etiqora {

struct Pdf417Fit {
    bool fits = false;
    int rows = 0;
    int dataColumns = 0;
    int moduleWidth = 0;  // dots
    int moduleHeight = 0; // dots per row, as drawn
};

// Chooses the shape for `total` codewords (data with length descriptor plus error correction).
// First with the preferred modules inside the column and row limits, shrunk towards the box's
// proportions; failing that with smaller modules.
Pdf417Fit fitPdf417(int total, const Pdf417Options& options);

} // namespace etiqora
