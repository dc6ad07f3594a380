// Reed-Solomon error correction over GF(256) with the QR Code polynomial x^8 + x^4 + x^3 + x^2 + 1.
#pragma once

#include <array>
#include <cstdint>

namespace etiqora::qr {

inline constexpr int MaxEcCodewords = 68; // Model 1 version 9-H has the longest blocks

struct GaloisField {
    std::array<std::uint8_t, 512> exp{};
    std::array<int, 256> log{};
};

inline constexpr GaloisField Gf = [] {
    GaloisField f;
    int x = 1;
    for (int i = 0; i < 255; ++i) {
        f.exp[i] = static_cast<std::uint8_t>(x);
        f.log[x] = i;
        x <<= 1;
        if (x & 0x100) x ^= 0x11D;
    }
    for (int i = 255; i < 512; ++i)
        f.exp[i] = f.exp[i - 255];
    return f;
}();

constexpr std::uint8_t gfMul(std::uint8_t a, std::uint8_t b) {
    return a == 0 || b == 0 ? 0 : Gf.exp[Gf.log[a] + Gf.log[b]];
}

// Appends `ecCount` error-correction codewords for `data` (ISO/IEC 18004 7.5.2): the remainder of
// data(x) * x^ecCount divided by the generator with roots alpha^0 .. alpha^(ecCount-1).
void reedSolomonEncode(const std::uint8_t* data, int dataCount, int ecCount, std::uint8_t* ec);

} // namespace etiqora::qr
