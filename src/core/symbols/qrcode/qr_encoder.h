// The QR Code encoder: data bytes and options to a module matrix (Model 1, Model 2, Micro QR).
#pragma once

#include <string_view>

#include "symbols/qrcode/qr_types.h"

namespace etiqora {

// Encodes the bytes (at most QrMaxDataBytes) into `symbol`. On failure `symbol` is left unchanged and the
// error says why. Pure: no state outside the call.
QrError encodeQr(std::string_view data, const QrOptions& options, QrSymbol& symbol);

} // namespace etiqora
