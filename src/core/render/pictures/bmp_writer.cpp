// Monochrome BMP files from 1-bit bitmaps.
#include "render/pictures/bmp_writer.h"

#include <algorithm>

namespace etiqora {

namespace {

void put16(std::vector<std::uint8_t>& f, std::size_t at, std::uint32_t v) {
    f[at] = static_cast<std::uint8_t>(v);
    f[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void put32(std::vector<std::uint8_t>& f, std::size_t at, std::uint32_t v) {
    put16(f, at, v & 0xFFFF);
    put16(f, at + 2, v >> 16);
}

} // namespace

std::vector<std::uint8_t> encodeMonochromeBmp(const Bitmap& image) {
    const std::size_t dataAt = 14 + 40 + 8;
    const std::size_t stride = static_cast<std::size_t>((image.width() + 31) / 32) * 4;
    const auto h = static_cast<std::size_t>(image.height());
    std::vector<std::uint8_t> f(dataAt + stride * h, 0xFF);
    std::fill_n(f.begin(), dataAt, std::uint8_t{0});
    f[0] = 'B';
    f[1] = 'M';
    put32(f, 2, static_cast<std::uint32_t>(f.size()));
    put32(f, 10, static_cast<std::uint32_t>(dataAt));
    put32(f, 14, 40);
    put32(f, 18, static_cast<std::uint32_t>(image.width()));
    put32(f, 22, static_cast<std::uint32_t>(image.height()));
    put16(f, 26, 1);
    put16(f, 28, 1);
    put32(f, 34, static_cast<std::uint32_t>(stride * h));
    put32(f, 38, 7992); // 203 dots per inch in dots per metre
    put32(f, 42, 7992);
    put32(f, 58, 0x00FFFFFF); // index 0 black (already zero), index 1 white
    for (int y = 0; y < image.height(); ++y) {
        std::vector<std::uint8_t> row = image.packedRow(y);
        std::uint8_t* dst = &f[dataAt + stride * (h - 1 - static_cast<std::size_t>(y))];
        // Set bits in the bitmap are black, index 0; the padding bits past the width become white.
        for (std::size_t i = 0; i < row.size(); ++i)
            dst[i] = static_cast<std::uint8_t>(~row[i]);
        if (int tail = image.width() % 8; tail != 0)
            dst[row.size() - 1] |= static_cast<std::uint8_t>(0xFF >> tail);
    }
    return f;
}

} // namespace etiqora
