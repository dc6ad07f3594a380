// Glyph numbers of the screen font over the generated character tables, and East Asian glyph lookup.
#include "render/screen_glyphs.h"

#include <algorithm>
#include <iterator>

#include "render/screen_font_layout.h"
#include "render/screen_glyph_tables.h"

namespace etiqora {

namespace t = screen_tables;

int screenFixedGlyphCount() { return static_cast<int>(std::size(t::fixedCharacters)); }
int screenProportionalGlyphCount() { return static_cast<int>(std::size(t::proportionalCharacters)); }

char16_t screenFixedGlyphCharacter(int glyph) {
    return glyph >= 0 && glyph < screenFixedGlyphCount() ? t::fixedCharacters[glyph] : 0;
}

char16_t screenProportionalGlyphCharacter(int glyph) {
    return glyph >= 0 && glyph < screenProportionalGlyphCount() ? t::proportionalCharacters[glyph] : 0;
}

std::uint16_t screenFixedGlyph(char16_t c) {
    if (c >= 0x20 && c < 0x7F) return static_cast<std::uint16_t>(c - 0x20);
    const auto* begin = std::begin(t::fixedCharacters);
    const auto* end = std::end(t::fixedCharacters);
    const auto* it = std::lower_bound(begin, end, c);
    if (it == end || *it != c) return NoScreenGlyph;
    return static_cast<std::uint16_t>(it - begin);
}

static std::uint8_t joiningOf(char16_t c) {
    if (c >= 0x0600 && c <= 0x06FF) return t::joining[c - 0x0600];
    if (c >= 0xFB50 && c <= 0xFEFF) return t::joining[256 + (c - 0xFB50)];
    if (c == 0x200D) return 3; // ZERO WIDTH JOINER joins both ways
    return 0;
}

bool screenJoinsPrevious(char16_t c) { return (joiningOf(c) & 1) != 0; }
bool screenJoinsNext(char16_t c) { return (joiningOf(c) & 2) != 0; }

std::uint16_t screenGlyphNumber(char16_t c, char16_t previous, char16_t next) {
    if (c >= 0xFB50 && c <= 0xFEFF) return t::presentationForms[c - 0xFB50];
    if (c >= 0x0600 && c <= 0x06FF) {
        // Drawing order runs left to right while Arabic is written right to left: the left neighbour
        // is the letter that follows logically and the right neighbour the one before.
        const int form = 2 * (screenJoinsPrevious(previous) ? 1 : 0) + (screenJoinsNext(next) ? 1 : 0);
        return t::arabicForms[form * 256 + (c - 0x0600)];
    }
    if (c >= 0x3000) return NoScreenGlyph;
    return screenFixedGlyph(c);
}

char16_t screenCodePageCharacter(int codePage, std::uint8_t byte) {
    if (byte < 0x80) return byte;
    if (codePage < 0 || codePage > 15) return 0xFFFF;
    return t::codePageHigh[codePage][byte - 0x80];
}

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
    default: return NoScreenGlyph;
    }
}

} // namespace etiqora
