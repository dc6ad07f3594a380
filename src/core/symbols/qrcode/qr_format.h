// Format and version information (ISO/IEC 18004 7.9, 7.10; Model 1 per the 2000 edition Annex M).
#pragma once

#include <cstdint>

#include "symbols/qrcode/qr_matrix.h"
#include "symbols/qrcode/qr_types.h"

namespace etiqora::qr {

inline constexpr std::uint16_t FormatMaskModel2 = 0x5412, FormatMaskModel1 = 0x2825, FormatMaskMicro = 0x4445;

// BCH (15, 5) code of five data bits with generator x^10 + x^8 + x^5 + x^4 + x^2 + x + 1.
constexpr std::uint16_t bch15(unsigned data5) {
    unsigned v = data5 << 10;
    for (int i = 14; i >= 10; --i)
        if (v & (1u << i)) v ^= 0x537u << (i - 10);
    return static_cast<std::uint16_t>(data5 << 10 | v);
}

// BCH (18, 6) code of the version number with generator x^12 + x^11 + x^10 + x^9 + x^8 + x^5 + x^2 + 1.
constexpr std::uint32_t versionInfoBits(int version) {
    unsigned v = static_cast<unsigned>(version) << 12;
    for (int i = 17; i >= 12; --i)
        if (v & (1u << i)) v ^= 0x1F25u << (i - 12);
    return static_cast<std::uint32_t>(version) << 12 | v;
}

// Level indicator bits of Models 1 and 2: L 01, M 00, Q 11, H 10.
constexpr unsigned levelBits(QrEcLevel level) {
    constexpr unsigned bits[4] = {1, 0, 3, 2};
    return bits[static_cast<int>(level) - 1];
}

// Micro QR symbol number: M1 0, M2-L 1, M2-M 2, M3-L 3, M3-M 4, M4-L 5, M4-M 6, M4-Q 7.
constexpr unsigned microSymbolNumber(int version, QrEcLevel level) {
    constexpr unsigned first[4] = {0, 1, 3, 5};
    return first[version - 1] + (version == 1 ? 0 : static_cast<unsigned>(level) - 1);
}

// The 15 masked format bits of the symbol with the given mask pattern reference.
std::uint16_t formatInfo(QrModel model, int version, QrEcLevel level, int mask);

// Writes the format information (both copies for Models 1 and 2, one for Micro QR) into its areas.
void writeFormatInfo(Grid& grid, QrModel model, int version, QrEcLevel level, int mask);
// The same into a plain module array of size x size bytes (1 = dark), for judging masks.
void writeFormatInfo(std::uint8_t* modules, int size, QrModel model, int version, QrEcLevel level, int mask);
// Writes the two version information blocks of Model 2 versions 7 and up.
void writeVersionInfo(Grid& grid, int version);

} // namespace etiqora::qr
