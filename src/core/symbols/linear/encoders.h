// Per-family encoders behind encodeLinear and the data checks they share.
#pragma once

#include <string>
#include <string_view>

#include "symbols/linear/linear_symbol.h"

namespace etiqora::linear {

struct Geometry {
    int narrow = 1; // dots per module / narrow element
    int wide = 2;   // dots per wide element
};

// Replaces every non-digit by the digit (byte value mod 10) and marks the data invalid.
void requireDigits(std::string& data, LinearSymbol& symbol);
// Replaces data whose length is not `accepted` by `sample` and marks the data invalid; true when the
// data was kept.
bool requireLength(std::string& data, bool accepted, std::string_view sample, LinearSymbol& symbol);

void encodeCode39(std::string data, const Geometry& g, bool withCheck, LinearSymbol& symbol);
void encodeCode93(std::string data, const Geometry& g, LinearSymbol& symbol);
void encodeCodabar(std::string data, const Geometry& g, LinearSymbol& symbol);

void encodeCode128(std::string data, const Geometry& g, const LinearOptions& options, LinearSymbol& symbol);
void encodeDeutschePost(std::string data, const Geometry& g, const LinearOptions& options,
                        LinearSymbol& symbol);
void encodeSscc18(std::string data, const Geometry& g, LinearSymbol& symbol);
void encodeGs1_128(std::string data, const Geometry& g, const LinearOptions& options, LinearSymbol& symbol);

void encodeInterleaved(int type, std::string data, const Geometry& g, LinearSymbol& symbol);
void encodeGermanPostal(std::string data, const Geometry& g, LinearSymbol& symbol);

void encodeEanUpc(int type, std::string data, const Geometry& g, LinearSymbol& symbol);

void encodeMsi(std::string data, const Geometry& g, LinearSymbol& symbol);
void encodePlessey(std::string data, const Geometry& g, LinearSymbol& symbol);

void encodePostnet(int type, std::string data, LinearSymbol& symbol);
void encodeJapanPost(std::string data, LinearSymbol& symbol);

} // namespace etiqora::linear
