// The PNG writer: chunk layout, CRCs and the stored image rows read back.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "raster/png_writer.h"

namespace etiqora::test {

namespace {

std::uint32_t be32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
}

struct Decoded {
    std::uint32_t width = 0, height = 0;
    int depth = 0, colourType = 0;
    std::vector<std::uint8_t> raw; // the filtered rows
};

// Walks the chunks, checks every CRC and undoes the stored deflate blocks.
Decoded decode(const std::vector<std::uint8_t>& png) {
    Decoded d;
    const std::array<std::uint8_t, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
    std::vector<std::uint8_t> z;
    std::size_t at = 8;
    std::string last;
    while (at + 12 <= png.size()) {
        const std::uint32_t len = be32(png, at);
        const std::string type(png.begin() + at + 4, png.begin() + at + 8);
        EXPECT_EQ(be32(png, at + 8 + len), crc32(png.data() + at + 4, len + 4)) << type;
        if (type == "IHDR") {
            d.width = be32(png, at + 8);
            d.height = be32(png, at + 12);
            d.depth = png[at + 16];
            d.colourType = png[at + 17];
        } else if (type == "IDAT") {
            z.insert(z.end(), png.begin() + at + 8, png.begin() + at + 8 + len);
        }
        last = type;
        at += 12 + len;
    }
    EXPECT_EQ(last, "IEND");
    EXPECT_EQ(at, png.size());
    std::size_t p = 2;
    bool final = false;
    while (!final && p + 5 <= z.size()) {
        final = z[p] & 1;
        EXPECT_EQ(z[p] >> 1, 0); // stored block
        const int n = z[p + 1] | (z[p + 2] << 8);
        EXPECT_EQ(n ^ 0xFFFF, z[p + 3] | (z[p + 4] << 8));
        d.raw.insert(d.raw.end(), z.begin() + p + 5, z.begin() + p + 5 + n);
        p += 5 + n;
    }
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : d.raw)
        a = (a + byte) % 65521, b = (b + a) % 65521;
    EXPECT_EQ(be32(z, p), (b << 16) | a);
    return d;
}

} // namespace

TEST(PngWriter, OneBitRowsReadBack) {
    Bitmap b(300, 250);
    b.fillRect(3, 4, 10, 2, RasterOp::Ink);
    b.setPixel(299, 249, true);
    const Decoded d = decode(encodePng(b));
    EXPECT_EQ(d.width, 300u);
    EXPECT_EQ(d.height, 250u);
    EXPECT_EQ(d.depth, 1);
    EXPECT_EQ(d.colourType, 0);
    const std::size_t stride = 1 + (300 + 7) / 8;
    ASSERT_EQ(d.raw.size(), stride * 250);
    for (int y = 0; y < 250; ++y) {
        ASSERT_EQ(d.raw[y * stride], 0);
        for (int x = 0; x < 300; ++x) {
            const bool white = (d.raw[y * stride + 1 + x / 8] >> (7 - x % 8)) & 1;
            ASSERT_EQ(white, !b.pixel(x, y)) << x << "," << y;
        }
    }
}

TEST(PngWriter, LargeRgbImageSpansSeveralStoredBlocks) {
    RgbImage img(200, 150);
    img.set(199, 149, 255, 0, 0);
    const Decoded d = decode(encodePng(img));
    EXPECT_EQ(d.depth, 8);
    EXPECT_EQ(d.colourType, 2);
    ASSERT_EQ(d.raw.size(), (1 + 600u) * 150);
    const std::size_t last = 149 * 601 + 1 + 199 * 3;
    EXPECT_EQ(d.raw[last], 255);
    EXPECT_EQ(d.raw[last + 1], 0);
    EXPECT_EQ(d.raw[last + 2], 0);
}

TEST(PngWriter, WritesAFileAndFailsOnABadFolder) {
    const auto path = std::filesystem::temp_directory_path() / "etiqora_png_writer_test.png";
    const auto bytes = encodePng(Bitmap(8, 8));
    ASSERT_TRUE(writePngFile(bytes, path.string()));
    EXPECT_EQ(std::filesystem::file_size(path), bytes.size());
    std::filesystem::remove(path);
    EXPECT_FALSE(writePngFile(bytes, "/nonexistent-folder/x.png"));
}

} // namespace etiqora::test
