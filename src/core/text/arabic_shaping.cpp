// Arabic joining, the LAM-ALEF and LAM-MEEM ligatures of the drawing preparation, and the screen-font
// glyph numbers of characters and of code-page bytes.
#include "text/arabic_shaping.h"

#include "text/code_pages.h"
#include "text/unicode_tables.h"

namespace etiqora {

std::uint16_t detail::lookupPair(const CodePair* pairs, int count, std::uint16_t key,
                                 std::uint16_t fallback) {
    int lo = 0;
    int hi = count - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (pairs[mid].key == key) {
            return pairs[mid].value;
        }
        if (pairs[mid].key < key) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return fallback;
}

namespace {

constexpr char16_t Lam = 0x0644;
constexpr char16_t Meem = 0x0645;
constexpr char16_t LamMeemIsolated = 0xFC42;
constexpr char16_t LamMeemInitial = 0xFCCC;

// The isolated LAM-ALEF ligature of an ALEF, or 0.
char16_t lamAlefLigature(char16_t alef) {
    switch (alef) {
    case 0x0622:
        return 0xFEF5;
    case 0x0623:
        return 0xFEF7;
    case 0x0625:
        return 0xFEF9;
    case 0x0627:
        return 0xFEFB;
    default:
        return 0;
    }
}

bool isArabicBlock(char16_t c) {
    return c >= 0x0600 && c <= 0x06FF;
}

} // namespace

ArabicJoining arabicJoiningOf(char16_t c) {
    int lo = 0;
    int hi = detail::JoiningRangeCount - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (detail::JoiningRanges[mid].first <= c) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return detail::JoiningRanges[lo].joining;
}

bool joinsToPrevious(char16_t c) {
    const ArabicJoining j = arabicJoiningOf(c);
    return j == ArabicJoining::Right || j == ArabicJoining::Dual || j == ArabicJoining::Causing;
}

bool joinsToNext(char16_t c) {
    const ArabicJoining j = arabicJoiningOf(c);
    return j == ArabicJoining::Left || j == ArabicJoining::Dual || j == ArabicJoining::Causing;
}

std::u16string applyArabicLigatures(std::u16string_view visual) {
    std::u16string out;
    out.reserve(visual.size());
    const std::size_t n = visual.size();
    auto at = [&](std::size_t k) -> char16_t { return k < n ? visual[k] : 0; };
    bool afterLamMeem = false; // the pair right after a joined LAM-MEEM pair stays apart
    for (std::size_t i = 0; i < n;) {
        const char16_t c = visual[i];
        // In visual order the LAM (first in logical order) stands to the right of its partner; the letter
        // after the LAM in visual order comes before the pair in logical order and the letter before the
        // partner comes after it.
        if (at(i + 1) == Lam) {
            if (const char16_t ligature = lamAlefLigature(c); ligature != 0) {
                out.push_back(joinsToNext(at(i + 2)) ? static_cast<char16_t>(ligature + 1) : ligature);
                i += 2;
                afterLamMeem = false;
                continue;
            }
            if (c == Meem && !afterLamMeem) {
                const bool joinedAfter = i > 0 && joinsToPrevious(visual[i - 1]);
                out.push_back(joinedAfter ? LamMeemInitial : LamMeemIsolated);
                i += 2;
                afterLamMeem = true;
                continue;
            }
        }
        afterLamMeem = false;
        out.push_back(c);
        ++i;
    }
    return out;
}

int arabicFormIndex(char16_t previous, char16_t next) {
    return 2 * (previous != 0 && joinsToPrevious(previous) ? 1 : 0) +
           (next != 0 && joinsToNext(next) ? 1 : 0);
}

std::uint16_t unicodeGlyphNumber(char16_t c) {
    if (c >= 0x20 && c < 0x7F) {
        return static_cast<std::uint16_t>(c - 0x20);
    }
    if (isArabicBlock(c)) {
        return detail::ArabicFormGlyphs[0][c - 0x0600];
    }
    if (c >= 0x3000) {
        return NoGlyph;
    }
    return detail::lookupPair(detail::UnicodeGlyphs, detail::UnicodeGlyphCount, c, NoGlyph);
}

std::uint16_t glyphNumber(char16_t c, char16_t previous, char16_t next) {
    if (c >= 0xFB01 && c <= 0xFEFF) {
        std::uint16_t g =
            detail::lookupPair(detail::PresentationGlyphs, detail::PresentationGlyphCount, c, NoGlyph);
        if (g >= 4097 && g <= 8191) {
            g = static_cast<std::uint16_t>(g - 4096); // an entry marked as shared with another form
        }
        return g;
    }
    if (isArabicBlock(c)) {
        return detail::ArabicFormGlyphs[arabicFormIndex(previous, next)][c - 0x0600];
    }
    return unicodeGlyphNumber(c);
}

std::uint16_t glyphNumberOfByte(int codePage, std::uint8_t byte) {
    if (codePage == codepage::AsciiAsian) {
        codePage = codepage::English437;
    }
    if (codePage < 0 || codePage > codepage::Portugal860) {
        return NoGlyph;
    }
    if (byte < 32 || byte == 127) {
        return 0;
    }
    if (byte < 127) {
        return static_cast<std::uint16_t>(byte - 32);
    }
    const char16_t u = byteToUnicode(codePage, byte);
    return u == NoCharacter ? NoGlyph : unicodeGlyphNumber(u);
}

std::array<std::uint16_t, 8192> screenFontByteTable() {
    std::array<std::uint16_t, 8192> table;
    table.fill(NoGlyph);
    for (int row = 0; row <= codepage::Portugal860; ++row) {
        for (int b = 0; b < 256; ++b) {
            table[static_cast<std::size_t>(row * 256 + b)] =
                glyphNumberOfByte(row, static_cast<std::uint8_t>(b));
        }
    }
    return table;
}

int fixedGlyphCount() {
    return detail::FixedGlyphCharCount;
}

char16_t fixedGlyphCharacter(int glyph) {
    return glyph >= 0 && glyph < detail::FixedGlyphCharCount ? detail::FixedGlyphChars[glyph] : 0;
}

int proportionalGlyphCount() {
    return detail::ProportionalGlyphCharCount;
}

char16_t proportionalGlyphCharacter(int glyph) {
    return glyph >= 0 && glyph < detail::ProportionalGlyphCharCount ? detail::ProportionalGlyphChars[glyph]
                                                                    : 0;
}

} // namespace etiqora
