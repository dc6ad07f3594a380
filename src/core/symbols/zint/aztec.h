// Aztec Code and Aztec Runes through libzint: the figure's option code, the percentage rule, encoding.
#pragma once

#include <optional>
#include <string_view>

#include "raster/bitmap.h"

namespace etiqora {

// What a figure's option code asks for.
struct AztecOption {
    enum class Kind { Automatic, Percentage, Compact, Full, Rune, Invalid };
    Kind kind = Kind::Invalid;
    int value = 0; // percentage 1-99, or layer count (compact 1-4, full 1-32)
};

// 0 automatic; 1-99 percentage; 101-104 compact layers; 201-232 full layers; 300 rune; the rest invalid.
AztecOption decodeAztecOption(int code);

// Capacity in bits of a symbol, by libzint's size number: 1-4 compact with 1-4 layers, 5-36 full-range
// with 1-32 layers. 0 outside that range.
unsigned aztecCapacityBits(int sizeNumber);

// The first size, compact 1-4 then full 1-32, whose capacity exceeds bits * (300 + p) / (200 - 2p),
// as libzint's size number; empty when none does or p is not 1-99.
std::optional<int> aztecSizeForPercentage(unsigned bits, unsigned percent);

// The symbol's modules (one dot each, dark black), or empty when the option code is invalid, the data is
// empty or does not fit, or the library refuses it. GS1 mode is ignored for runes.
std::optional<Bitmap> encodeAztec(std::string_view data, int optionCode, bool gs1);

// The fixed symbol drawn in place of one that failed: "AZTEC ERROR", automatic size, no GS1.
inline constexpr std::string_view AztecErrorText = "AZTEC ERROR";
Bitmap aztecErrorSymbol();

} // namespace etiqora
