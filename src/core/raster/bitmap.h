// A 1-bit packed bitmap, one bit per printer dot; bit set = black dot (ink).
#pragma once

#include <cstdint>
#include <vector>

namespace etiqora {

// How source dots combine with the destination.
enum class RasterOp {
    Ink,    // destination |= source: black where the source is black
    Erase,  // destination &= ~source: white where the source is black
    Invert, // destination ^= source: inverted where the source is black
    Copy,   // destination = source
};

class Bitmap {
public:
    using Word = std::uint64_t;
    static constexpr int WordBits = 64;

    Bitmap() = default;
    Bitmap(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    int wordsPerRow() const { return wordsPerRow_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }

    // Dot (x, y): bit x % 64 (least significant first) of word x / 64 of row y.
    Word* row(int y) { return words_.data() + static_cast<std::size_t>(y) * wordsPerRow_; }
    const Word* row(int y) const { return words_.data() + static_cast<std::size_t>(y) * wordsPerRow_; }

    // Reads outside the bitmap give white; writes outside it are ignored.
    bool pixel(int x, int y) const;
    void setPixel(int x, int y, bool black);

    void clear(bool black = false);
    // Rectangle [x, x + w) x [y, y + h), clipped to the bitmap.
    void fillRect(int x, int y, int w, int h, RasterOp op);
    // Combines the whole source with its top left corner at (dx, dy), clipped to the bitmap.
    void blit(const Bitmap& source, int dx, int dy, RasterOp op);
    // Combines the part [sx, sx + w) x [sy, sy + h) of the source at (dx, dy).
    void blit(const Bitmap& source, int sx, int sy, int w, int h, int dx, int dy, RasterOp op);

    // Inks `count` dots of row y from x on with the bits of `bits` (dot i is bit i % 64 of word i / 64),
    // clipped to the bitmap.
    void inkRow(int y, int x, const Word* bits, int count);

    // Turned clockwise by quarterTurns * 90 degrees.
    Bitmap rotated(int quarterTurns) const;
    // Every dot becomes an fx x fy block.
    Bitmap scaled(int fx, int fy) const;

    // Row y as bytes, most significant bit first, (width + 7) / 8 bytes; padding bits are 0.
    std::vector<std::uint8_t> packedRow(int y) const;
    // Row y from bytes in the same order; `bytes` must hold (width + 7) / 8 bytes.
    void setPackedRow(int y, const std::uint8_t* bytes);

    long long countBlack() const;
    bool operator==(const Bitmap& other) const = default;

private:
    // The bits of word `w` of a row that lie inside [x0, x1).
    static Word spanMask(int w, int x0, int x1);
    void clearPadding();

    int width_ = 0;
    int height_ = 0;
    int wordsPerRow_ = 0;
    std::vector<Word> words_;
};

} // namespace etiqora
