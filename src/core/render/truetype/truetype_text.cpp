// TrueType text drawing: baseline from the digit zero, kerning, rotation, spacing and print modes.
#include "render/truetype/truetype_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cstdlib>
#include <vector>

namespace etiqora {

namespace {

// About 12 degrees of slant for faces that stand in for a missing italic.
constexpr FT_Matrix obliqueShear = {0x10000, 0x0366A, 0, 0x10000};

// Loads and renders one character as a 1-bit bitmap into the face's glyph slot; false when the face has no
// glyph for it or FreeType fails.
bool loadGlyph(FT_Face face, char32_t code, bool oblique, FT_UInt& index) {
    index = FT_Get_Char_Index(face, code);
    if (index == 0) return false;
    if (!oblique) return FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_MONOCHROME) == 0;
    if (FT_Load_Glyph(face, index, FT_LOAD_MONOCHROME) != 0) return false;
    if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
        FT_Outline_Transform(&face->glyph->outline, &obliqueShear);
    return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) == 0;
}

// The slot's bitmap as 8 x |pitch| dots by rows, ink black.
Bitmap glyphBitmap(const FT_Bitmap& b) {
    const int bytes = std::abs(b.pitch);
    const int rows = static_cast<int>(b.rows);
    Bitmap glyph(bytes * 8, rows);
    if (bytes == 0 || rows == 0 || !b.buffer) return glyph;
    for (int r = 0; r < rows; ++r) {
        // A negative pitch means the rows are stored bottom row first.
        const int stored = b.pitch >= 0 ? r : rows - 1 - r;
        glyph.setPackedRow(r, b.buffer + static_cast<std::ptrdiff_t>(stored) * bytes);
    }
    return glyph;
}

std::vector<char32_t> codePoints(std::u16string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c == 0) break;
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        out.push_back(c);
    }
    return out;
}

} // namespace

int drawTrueTypeText(Bitmap& label, TrueTypeFonts& fonts, const TrueTypeTextParams& p,
                     std::u16string_view text) {
    static constexpr RasterOp printOps[] = {RasterOp::Ink, RasterOp::Invert, RasterOp::Erase};
    const int printMode = p.style & 3;
    if (p.style < 0 || p.style > 15 || printMode > 2) return 0;
    if (p.width < 1 || p.height < 1 || p.width > TrueTypeMaxPixelSize || p.height > TrueTypeMaxPixelSize)
        return 0;
    const std::vector<char32_t> chars = codePoints(text);
    if (chars.empty()) return 0;
    auto selected = fonts.face(p.family, p.style >> 2);
    if (!selected) return 0;
    FT_Face face = selected->face;
    if (FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(p.width), static_cast<FT_UInt>(p.height)) != 0)
        return 0;

    // The top of the digit zero touches the anchor line: its top bearing is the baseline's depth.
    FT_UInt index = 0;
    if (!loadGlyph(face, U'0', selected->oblique, index)) return 0;
    const int baseline = face->glyph->bitmap_top;

    const RasterOp op = printOps[printMode];
    const int rotation = p.rotation & 3;
    const bool kerning = FT_HAS_KERNING(face);
    int penX = p.x, penY = p.y, extent = 0;
    FT_UInt previous = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (!loadGlyph(face, chars[i], selected->oblique, index)) break;
        const FT_GlyphSlot slot = face->glyph;
        int k = 0;
        if (kerning && previous) {
            FT_Vector delta{0, 0};
            if (FT_Get_Kerning(face, previous, index, FT_KERNING_DEFAULT, &delta) == 0)
                k = static_cast<int>(delta.x >> 6);
        }
        previous = index;
        const int left = slot->bitmap_left, top = slot->bitmap_top;
        const int rows = static_cast<int>(slot->bitmap.rows), bitsWide = 8 * std::abs(slot->bitmap.pitch);
        if (rows > 0 && bitsWide > 0) {
            // Where the glyph's bitmap lands once turned: the unrotated glyph sits at (L + K, baseline - T)
            // from the pen; the other rotations turn that offset with the bitmap.
            const int down = baseline - top;
            int gx = 0, gy = 0;
            switch (rotation) {
            case 0:
                gx = penX + left + k, gy = penY + down;
                break;
            case 1:
                gx = penX - down - rows, gy = penY + left + k;
                break;
            case 2:
                gx = penX - left - k - bitsWide, gy = penY - down - rows;
                break;
            default:
                gx = penX + down, gy = penY - left - k - bitsWide;
                break;
            }
            label.blit(glyphBitmap(slot->bitmap).rotated(rotation), gx, gy, op);
        }
        int advance = k + static_cast<int>(slot->advance.x >> 6);
        if (i + 1 < chars.size()) advance += p.width * p.spacing / 100;
        extent += advance;
        switch (rotation) {
        case 0:
            penX += advance;
            break;
        case 1:
            penY += advance;
            break;
        case 2:
            penX -= advance;
            break;
        default:
            penY -= advance;
            break;
        }
    }
    return extent;
}

} // namespace etiqora
