// The PDF417 encoder: data bytes and options in, a fitted symbol with its module matrix out.
#pragma once

#include <string_view>

#include "symbols/pdf417/pdf417_types.h"

namespace etiqora {

inline constexpr int Pdf417MaxCodewords = 928;

// Compacts the data, chooses the error-correction level, fits the symbol into the box, pads it,
// adds the Reed-Solomon codewords and lays out the modules. When no symbol can be made the result
// is the ERROR symbol, with `failure` saying why.
Pdf417Symbol encodePdf417(std::string_view data, const Pdf417Options& options);

// The fixed stand-in: one column, six rows, the text ERROR at level 0, modules 2 x 8 dots.
Pdf417Symbol pdf417ErrorSymbol(Pdf417Failure failure);

// True when every option lies in the range the figure allows.
bool pdf417OptionsValid(const Pdf417Options& options);

} // namespace etiqora
