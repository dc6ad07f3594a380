// 1-bit bitmap: whole-word fills and blits, rotation, scaling, packed row export.
#include "raster/bitmap.h"

#include <algorithm>
#include <bit>

namespace etiqora {

namespace {

inline void combine(Bitmap::Word& dst, Bitmap::Word src, Bitmap::Word mask, RasterOp op) {
    switch (op) {
    case RasterOp::Ink: dst |= src & mask; break;
    case RasterOp::Erase: dst &= ~(src & mask); break;
    case RasterOp::Invert: dst ^= src & mask; break;
    case RasterOp::Copy: dst = (dst & ~mask) | (src & mask); break;
    }
}

std::uint8_t reverseBits(std::uint8_t b) {
    b = static_cast<std::uint8_t>((b & 0xF0) >> 4 | (b & 0x0F) << 4);
    b = static_cast<std::uint8_t>((b & 0xCC) >> 2 | (b & 0x33) << 2);
    return static_cast<std::uint8_t>((b & 0xAA) >> 1 | (b & 0x55) << 1);
}

} // namespace

Bitmap::Bitmap(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), wordsPerRow_((width_ + WordBits - 1) / WordBits),
      words_(static_cast<std::size_t>(wordsPerRow_) * height_, 0) {}

bool Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return (row(y)[x / WordBits] >> (x % WordBits)) & 1;
}

void Bitmap::setPixel(int x, int y, bool black) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Word bit = Word{1} << (x % WordBits);
    Word& w = row(y)[x / WordBits];
    w = black ? (w | bit) : (w & ~bit);
}

void Bitmap::clear(bool black) {
    std::fill(words_.begin(), words_.end(), black ? ~Word{0} : Word{0});
    if (black) clearPadding();
}

void Bitmap::clearPadding() {
    int tail = width_ % WordBits;
    if (tail == 0) return;
    Word keep = (Word{1} << tail) - 1;
    for (int y = 0; y < height_; ++y) row(y)[wordsPerRow_ - 1] &= keep;
}

Bitmap::Word Bitmap::spanMask(int w, int x0, int x1) {
    int lo = std::max(x0 - w * WordBits, 0);
    int hi = std::min(x1 - w * WordBits, WordBits);
    if (lo >= hi) return 0;
    Word upper = hi == WordBits ? ~Word{0} : (Word{1} << hi) - 1;
    return upper & ~((Word{1} << lo) - 1);
}

void Bitmap::fillRect(int x, int y, int w, int h, RasterOp op) {
    int x0 = std::max(x, 0), x1 = std::min(x + w, width_);
    int y0 = std::max(y, 0), y1 = std::min(y + h, height_);
    if (x0 >= x1 || y0 >= y1) return;
    int w0 = x0 / WordBits, w1 = (x1 - 1) / WordBits;
    for (int yy = y0; yy < y1; ++yy) {
        Word* r = row(yy);
        for (int k = w0; k <= w1; ++k) combine(r[k], ~Word{0}, spanMask(k, x0, x1), op);
    }
}

void Bitmap::inkRow(int y, int x, const Word* bits, int count) {
    if (y < 0 || y >= height_ || count <= 0) return;
    Word* r = row(y);
    const int words = (count + WordBits - 1) / WordBits;
    for (int k = 0; k < words; ++k) {
        Word w = bits[k];
        if (k == words - 1 && count % WordBits) w &= (Word{1} << (count % WordBits)) - 1;
        if (!w) continue;
        const int at = x + k * WordBits; // position of bit 0 of this word
        if (at >= width_) break;
        if (at <= -WordBits) continue;
        if (at < 0) {
            w >>= -at;
            r[0] |= w & spanMask(0, 0, width_);
            continue;
        }
        const int dw = at / WordBits, shift = at % WordBits;
        r[dw] |= (w << shift) & spanMask(dw, 0, width_);
        if (shift && dw + 1 < wordsPerRow_) r[dw + 1] |= (w >> (WordBits - shift)) & spanMask(dw + 1, 0, width_);
    }
}

void Bitmap::blit(const Bitmap& source, int dx, int dy, RasterOp op) {
    blit(source, 0, 0, source.width(), source.height(), dx, dy, op);
}

void Bitmap::blit(const Bitmap& source, int sx, int sy, int w, int h, int dx, int dy, RasterOp op) {
    // Clip the source rectangle to the source, then the destination to this bitmap.
    if (sx < 0) { w += sx; dx -= sx; sx = 0; }
    if (sy < 0) { h += sy; dy -= sy; sy = 0; }
    w = std::min(w, source.width() - sx);
    h = std::min(h, source.height() - sy);
    if (dx < 0) { w += dx; sx -= dx; dx = 0; }
    if (dy < 0) { h += dy; sy -= dy; dy = 0; }
    w = std::min(w, width_ - dx);
    h = std::min(h, height_ - dy);
    if (w <= 0 || h <= 0) return;

    int x1 = dx + w;
    int w0 = dx / WordBits, w1 = (x1 - 1) / WordBits;
    int shift = sx - dx; // source bit index = destination bit index + shift
    for (int yy = 0; yy < h; ++yy) {
        const Word* s = source.row(sy + yy);
        Word* d = row(dy + yy);
        for (int k = w0; k <= w1; ++k) {
            // Gather the 64 source bits that land in destination word k.
            long long first = static_cast<long long>(k) * WordBits + shift;
            long long wi = first >= 0 ? first / WordBits : -1;
            int off = static_cast<int>(first - wi * WordBits);
            auto fetch = [&](long long i) -> Word {
                return (i >= 0 && i < source.wordsPerRow()) ? s[i] : Word{0};
            };
            Word bits = fetch(wi) >> off;
            if (off != 0) bits |= fetch(wi + 1) << (WordBits - off);
            combine(d[k], bits, spanMask(k, dx, x1), op);
        }
    }
}

Bitmap Bitmap::rotated(int quarterTurns) const {
    int turns = ((quarterTurns % 4) + 4) % 4;
    if (turns == 0) return *this;
    Bitmap out = (turns == 2) ? Bitmap(width_, height_) : Bitmap(height_, width_);
    for (int y = 0; y < height_; ++y) {
        const Word* r = row(y);
        for (int k = 0; k < wordsPerRow_; ++k) {
            for (Word bits = r[k]; bits; bits &= bits - 1) {
                int x = k * WordBits + std::countr_zero(bits);
                switch (turns) {
                case 1: out.setPixel(height_ - 1 - y, x, true); break;
                case 2: out.setPixel(width_ - 1 - x, height_ - 1 - y, true); break;
                default: out.setPixel(y, width_ - 1 - x, true); break;
                }
            }
        }
    }
    return out;
}

Bitmap Bitmap::scaled(int fx, int fy) const {
    fx = std::max(fx, 1);
    fy = std::max(fy, 1);
    if (fx == 1 && fy == 1) return *this;
    Bitmap out(width_ * fx, height_ * fy);
    for (int y = 0; y < height_; ++y) {
        Word* first = out.row(y * fy);
        const Word* r = row(y);
        for (int k = 0; k < wordsPerRow_; ++k) {
            for (Word bits = r[k]; bits; bits &= bits - 1) {
                int x = k * WordBits + std::countr_zero(bits);
                int ox0 = x * fx, ox1 = ox0 + fx;
                for (int w = ox0 / WordBits; w <= (ox1 - 1) / WordBits; ++w) first[w] |= spanMask(w, ox0, ox1);
            }
        }
        for (int j = 1; j < fy; ++j) std::copy_n(first, out.wordsPerRow_, out.row(y * fy + j));
    }
    return out;
}

std::vector<std::uint8_t> Bitmap::packedRow(int y) const {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>((width_ + 7) / 8));
    const Word* r = row(y);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto b = static_cast<std::uint8_t>(r[i / 8] >> ((i % 8) * 8));
        bytes[i] = reverseBits(b);
    }
    return bytes;
}

void Bitmap::setPackedRow(int y, const std::uint8_t* bytes) {
    Word* r = row(y);
    std::fill_n(r, wordsPerRow_, Word{0});
    int n = (width_ + 7) / 8;
    for (int i = 0; i < n; ++i) r[i / 8] |= Word{reverseBits(bytes[i])} << ((i % 8) * 8);
    int tail = width_ % WordBits;
    if (tail != 0) r[wordsPerRow_ - 1] &= (Word{1} << tail) - 1;
}

long long Bitmap::countBlack() const {
    long long n = 0;
    for (Word w : words_) n += std::popcount(w);
    return n;
}

} // namespace etiqora
