// PDF417 data compaction: text (with its four sub-modes), byte and numeric, and the automatic switching.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "symbols/pdf417/pdf417_types.h"

namespace etiqora {

// Mode latch and shift codewords (ISO/IEC 15438, 5.4.1).
inline constexpr std::uint16_t Pdf417TextLatch = 900;
inline constexpr std::uint16_t Pdf417ByteLatch = 901;
inline constexpr std::uint16_t Pdf417NumericLatch = 902;
inline constexpr std::uint16_t Pdf417ByteShift = 913;
inline constexpr std::uint16_t Pdf417ByteLatch6 = 924;

// Bytes that text compaction can carry: printable ASCII, tab, line feed and carriage return.
constexpr bool isPdf417Text(unsigned char c) {
    return (c >= 32 && c <= 126) || c == 9 || c == 10 || c == 13;
}

// Appends the data codewords for `data` (no length descriptor) to `out`.
void compactPdf417(std::string_view data, Pdf417Compaction compaction, std::vector<std::uint16_t>& out);

// The pieces on their own, for callers and tests that need one compaction mode.
void appendPdf417Bytes(std::string_view bytes, std::vector<std::uint16_t>& out);    // with its latch
void appendPdf417Numeric(std::string_view digits, std::vector<std::uint16_t>& out); // with latch 902

} // namespace etiqora
