// Glyph numbers of two-byte codes in the East Asian screen fonts.
#include "render/screen_glyphs.h"

#include "render/screen_font_layout.h"

namespace etiqora {

std::uint16_t eastAsianGlyphNumber(int eastAsianFont, std::uint16_t code, const std::uint16_t* index,
                                   std::size_t indexEntries) {
    int lead = code >> 8;
    int trail = code & 0xFF;
    auto fromTable = [&](long at) -> std::uint16_t {
        if (!index || at < 0 || static_cast<std::size_t>(at) >= indexEntries) return NoScreenGlyph;
        return index[at];
    };
    switch (eastAsianFont) {
    case 1: // GB 2312
        if (lead < 0xA1 || lead > 0xF7 || trail < 0xA1) return NoScreenGlyph;
        return fromTable((lead - 0xA1) * 96L + (trail - 0xA0));
    case 2: // Big5: no table, the glyphs follow the code space
        if (lead < 0xA1 || lead > 0xF9) return NoScreenGlyph;
        if (trail == 0x7F || trail == 0xA0 || trail == 0xFF) {
            lead = 0xA1;
            trail = 0x40;
        } else if (trail >= 0xA1 && trail <= 0xFE) {
            trail -= 0x22;
        } else if (trail < 0x40 || trail > 0x7E) {
            return NoScreenGlyph;
        }
        return static_cast<std::uint16_t>((lead - 0xA1) * 157 + (trail - 0x40));
    case 3: { // Shift JIS through JIS X 0208 row and cell
        if (!((lead >= 0x81 && lead <= 0x9F) || lead >= 0xE0) || trail < 0x40) return NoScreenGlyph;
        int row, cell;
        if (trail == 0x7F) {
            row = 0x21;
            cell = 0x20;
        } else {
            const int l = lead >= 0xE0 ? lead - 0x40 : lead;
            row = (l - 0x81) * 2 + 0x21;
            if (trail >= 0x9F) {
                ++row;
                cell = trail - 0x7E;
            } else {
                cell = trail - 0x1F - (trail >= 0x80 ? 1 : 0);
            }
        }
        return fromTable((row - 0x21) * 128L + cell);
    }
    case 4: // Korean
        if (lead < 0xA1) return NoScreenGlyph;
        if (trail == 0xFF) {
            lead = 0xA1;
            trail = 0xA1;
        }
        if (trail < 0xA1 || trail > 0xFE) return NoScreenGlyph;
        return fromTable((lead - 0xA0) * 94L + (trail - 0xA1));
    default:
        return NoScreenGlyph;
    }
}

} // namespace etiqora
