// Bitmap: fills, blits across word boundaries, rotation, scaling and packed rows.
#include <gtest/gtest.h>

#include "raster/bitmap.h"

using etiqora::Bitmap;
using etiqora::RasterOp;

namespace {

// Reference: the same operation dot by dot.
void referenceBlit(Bitmap& dst, const Bitmap& src, int dx, int dy, RasterOp op) {
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            int tx = dx + x, ty = dy + y;
            if (tx < 0 || ty < 0 || tx >= dst.width() || ty >= dst.height()) continue;
            bool s = src.pixel(x, y), d = dst.pixel(tx, ty);
            bool r = op == RasterOp::Ink ? (d || s) : op == RasterOp::Erase ? (d && !s)
                   : op == RasterOp::Invert ? (d != s) : s;
            dst.setPixel(tx, ty, r);
        }
}

Bitmap pattern(int w, int h, unsigned seed) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            b.setPixel(x, y, (seed >> 16) & 1);
        }
    return b;
}

} // namespace

TEST(Bitmap, FillRectClipsAndCombines) {
    Bitmap b(100, 10);
    b.fillRect(-5, 2, 70, 3, RasterOp::Ink);
    EXPECT_EQ(b.countBlack(), 65 * 3);
    EXPECT_TRUE(b.pixel(0, 2));
    EXPECT_TRUE(b.pixel(64, 4));
    EXPECT_FALSE(b.pixel(65, 4));
    b.fillRect(60, 0, 100, 10, RasterOp::Invert);
    EXPECT_FALSE(b.pixel(62, 3));
    EXPECT_TRUE(b.pixel(62, 0));
    EXPECT_TRUE(b.pixel(99, 9));
    b.fillRect(0, 0, 1000, 1000, RasterOp::Erase);
    EXPECT_EQ(b.countBlack(), 0);
}

TEST(Bitmap, BlitMatchesDotByDotReference) {
    const RasterOp ops[] = {RasterOp::Ink, RasterOp::Erase, RasterOp::Invert, RasterOp::Copy};
    const int offsets[][2] = {{0, 0}, {1, 1}, {63, 2}, {64, 0}, {-7, -3}, {130, 5}, {190, 1}};
    for (RasterOp op : ops)
        for (auto [dx, dy] : offsets) {
            Bitmap src = pattern(77, 9, 7);
            Bitmap dst = pattern(200, 12, 3);
            Bitmap expected = dst;
            referenceBlit(expected, src, dx, dy, op);
            dst.blit(src, dx, dy, op);
            EXPECT_EQ(dst, expected) << "op " << int(op) << " at " << dx << "," << dy;
        }
}

TEST(Bitmap, RotationTurnsClockwiseAndFourTurnsRestore) {
    Bitmap b(3, 2);
    b.setPixel(0, 0, true); // top left
    Bitmap r = b.rotated(1);
    ASSERT_EQ(r.width(), 2);
    ASSERT_EQ(r.height(), 3);
    EXPECT_TRUE(r.pixel(1, 0)); // top left goes to top right
    EXPECT_TRUE(b.rotated(2).pixel(2, 1));
    EXPECT_TRUE(b.rotated(3).pixel(0, 2));
    Bitmap p = pattern(70, 33, 11);
    EXPECT_EQ(p.rotated(1).rotated(1).rotated(1).rotated(1), p);
}

TEST(Bitmap, ScaledBlocksAndPackedRows) {
    Bitmap b(2, 1);
    b.setPixel(1, 0, true);
    Bitmap s = b.scaled(40, 2);
    EXPECT_EQ(s.width(), 80);
    EXPECT_EQ(s.countBlack(), 80);
    EXPECT_FALSE(s.pixel(39, 1));
    EXPECT_TRUE(s.pixel(40, 1));
    EXPECT_TRUE(s.pixel(79, 0));

    Bitmap p = pattern(75, 4, 5);
    Bitmap q(75, 4);
    for (int y = 0; y < 4; ++y) q.setPackedRow(y, p.packedRow(y).data());
    EXPECT_EQ(p, q);
    Bitmap one(9, 1);
    one.setPixel(0, 0, true);
    one.setPixel(8, 0, true);
    EXPECT_EQ(one.packedRow(0), (std::vector<std::uint8_t>{0x80, 0x80}));
}
