// Builds small BMP and PCX files in memory for the picture reader tests.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "raster/bitmap.h"

namespace etiqora::test {

struct BmpSpec {
    int width = 40;
    int height = 20;
    int bitsPerPixel = 1;
    std::uint32_t palette0 = 0x000000; // 0x00RRGGBB
    std::uint32_t palette1 = 0xFFFFFF;
    bool topDown = false;
    std::uint8_t padding = 0x00; // value of the row bytes past the width
};

inline void put16(std::vector<std::uint8_t>& v, std::size_t at, std::uint32_t x) {
    v[at] = static_cast<std::uint8_t>(x);
    v[at + 1] = static_cast<std::uint8_t>(x >> 8);
}
inline void put32(std::vector<std::uint8_t>& v, std::size_t at, std::uint32_t x) {
    put16(v, at, x & 0xFFFF);
    put16(v, at + 2, x >> 16);
}

// A BMP file whose dot (x, y) (top row 0) has palette index 1 when index1(x, y).
inline std::vector<std::uint8_t> makeBmp(const BmpSpec& s, const std::function<bool(int, int)>& index1) {
    int paletteBytes = s.bitsPerPixel == 1 ? 8 : 0;
    std::size_t stride = static_cast<std::size_t>((s.width * s.bitsPerPixel + 31) / 32) * 4;
    std::size_t offBits = 14 + 40 + static_cast<std::size_t>(paletteBytes);
    std::vector<std::uint8_t> f(offBits + stride * static_cast<std::size_t>(s.height), 0);
    f[0] = 'B';
    f[1] = 'M';
    put32(f, 2, static_cast<std::uint32_t>(f.size()));
    put32(f, 10, static_cast<std::uint32_t>(offBits));
    put32(f, 14, 40);
    put32(f, 18, static_cast<std::uint32_t>(s.width));
    put32(f, 22, static_cast<std::uint32_t>(s.topDown ? -s.height : s.height));
    put16(f, 26, 1);
    put16(f, 28, static_cast<std::uint32_t>(s.bitsPerPixel));
    put32(f, 34, static_cast<std::uint32_t>(stride * static_cast<std::size_t>(s.height)));
    if (s.bitsPerPixel == 1) {
        put32(f, 54, s.palette0);
        put32(f, 58, s.palette1);
        for (int y = 0; y < s.height; ++y) {
            std::size_t row = offBits + stride * static_cast<std::size_t>(s.topDown ? y : s.height - 1 - y);
            for (std::size_t c = 0; c < stride; ++c)
                f[row + c] = s.padding;
            for (int x = 0; x < s.width; ++x) {
                std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
                std::uint8_t& b = f[row + static_cast<std::size_t>(x / 8)];
                b = index1(x, y) ? (b | bit) : (b & ~bit);
            }
        }
    }
    return f;
}

// The dots a reader should produce (bit set = black) for a file whose black dots are where black(x, y).
inline Bitmap expectedDots(int w, int h, const std::function<bool(int, int)>& black) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.setPixel(x, y, black(x, y));
    return b;
}

} // namespace etiqora::test
