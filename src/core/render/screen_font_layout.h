// Where each glyph set lies in the screen-font file "QL_Editor.fnt" and in the East Asian files.
#pragma once

#include <cstddef>
#include <cstdint>

namespace etiqora {

inline constexpr std::uint16_t NoScreenGlyph = 0xFFFF;

// A fixed-width set: glyph records of height rows x ceil(width / 8) bytes.
struct FixedSetLayout {
    std::uint32_t offset; // in the glyph area
    int recordSize;
    int width, height;
    int shift; // cell raised by shift x vertical multiplier
};

// A proportional (Arabic) set: records of one width byte and height rows x bytesPerRow bytes.
struct ProportionalSetLayout {
    std::uint32_t offset;
    int recordSize;
    int maxWidth, height, bytesPerRow;
    int shift;
};

inline constexpr int ScreenFontCount = 7; // fonts 0..6
inline constexpr std::size_t GlyphTableBytes = 16384;
inline constexpr int GlyphTableRows = 32;

inline constexpr FixedSetLayout fixedSets[ScreenFontCount] = {
    {0x0, 58, 12, 29, 5},     {0x6424, 16, 8, 16, 4},    {0x7FC4, 42, 10, 21, 4}, {0xC848, 50, 12, 25, 5},
    {0x11E9C, 58, 14, 29, 5}, {0x182C0, 232, 32, 58, 9}, {0xC848, 50, 12, 25, 0},
};

inline constexpr ProportionalSetLayout proportionalSets[ScreenFontCount] = {
    {0x41000, 73, 24, 24, 3, -2}, {0x36000, 33, 16, 16, 2, 1},  {0x36000, 33, 16, 16, 2, -1},
    {0x3A000, 61, 24, 20, 3, -2}, {0x41000, 73, 24, 24, 3, -1}, {0x4E000, 241, 40, 48, 5, -4},
    {0x3A000, 61, 24, 20, 3, -6},
};

// The fixed offsets leave room for this many glyphs per fixed-width set (font 4's set ends where font
// 5's begins). Glyph numbers from here on lie in the extension area.
inline constexpr int FixedGlyphsInPlace = 442;
// Room of each proportional set: the smallest gap between two of them (set 3 before set 4's).
inline constexpr int ProportionalGlyphCapacity = 470;
// The extension area starts at the first 4 KiB boundary after the room of the last proportional set
// (0x4E000 + 470 x 241 = 0x69A76). It holds one block per distinct fixed set, fonts 0 to 5 in order
// (font 6 shares font 3's), each of ExtensionGlyphsPerFont records of the font's record size, for
// glyph numbers 442 .. 442 + ExtensionGlyphsPerFont - 1.
inline constexpr std::uint32_t ExtensionAreaOffset = 0x6A000;
inline constexpr int ExtensionGlyphsPerFont = 128;
inline constexpr int FixedGlyphLimit = FixedGlyphsInPlace + ExtensionGlyphsPerFont;

// Offset in the glyph area of font `font`'s block in the extension area.
constexpr std::uint32_t extensionBlockOffset(int font) {
    if (font == 6) font = 3;
    std::uint32_t at = ExtensionAreaOffset;
    for (int f = 0; f < font; ++f)
        at += static_cast<std::uint32_t>(ExtensionGlyphsPerFont) * fixedSets[f].recordSize;
    return at;
}

// Size of the whole glyph area: it ends with font 5's extension block.
inline constexpr std::uint32_t GlyphAreaBytes =
    extensionBlockOffset(5) + static_cast<std::uint32_t>(ExtensionGlyphsPerFont) * fixedSets[5].recordSize;

// Offset in the glyph area of glyph `glyph` (below FixedGlyphLimit) of the fixed set of font 0..6.
constexpr std::uint32_t fixedGlyphOffset(int font, int glyph) {
    const FixedSetLayout& set = fixedSets[font];
    if (glyph < FixedGlyphsInPlace) return set.offset + static_cast<std::uint32_t>(glyph) * set.recordSize;
    return extensionBlockOffset(font) +
           static_cast<std::uint32_t>(glyph - FixedGlyphsInPlace) * set.recordSize;
}

constexpr std::uint32_t proportionalGlyphOffset(int font, int glyph) {
    return proportionalSets[font].offset +
           static_cast<std::uint32_t>(glyph) * proportionalSets[font].recordSize;
}

// The sets of the layout do not overlap.
static_assert(fixedGlyphOffset(4, FixedGlyphsInPlace - 1) + fixedSets[4].recordSize <= fixedSets[5].offset);
static_assert(fixedGlyphOffset(5, FixedGlyphsInPlace - 1) + fixedSets[5].recordSize <=
              proportionalSets[1].offset);
static_assert(proportionalGlyphOffset(3, ProportionalGlyphCapacity) <= proportionalSets[0].offset);
static_assert(proportionalGlyphOffset(5, ProportionalGlyphCapacity) <= ExtensionAreaOffset);

// East Asian screen-font files.
inline constexpr std::size_t EastAsianMagicSize = 16;
inline constexpr std::size_t EastAsianIndexOffset = 32;
inline constexpr int EastAsianIndexEntries = 12288;
inline constexpr std::size_t EastAsianGlyphAreaOffset = 32800;
inline constexpr int EastAsianGlyphBytes = 72; // 24 x 24 dots, 3 bytes per row

// "QLF_GB2312.fnt" ... for the EastAsianFont setting 1..4; nullptr otherwise.
constexpr const char* eastAsianFileName(int eastAsianFont) {
    switch (eastAsianFont) {
    case 1:
        return "QLF_GB2312.fnt";
    case 2:
        return "QLF_BIG5.fnt";
    case 3:
        return "QLF_SHJIS.fnt";
    case 4:
        return "QLF_KOREAN.fnt";
    default:
        return nullptr;
    }
}

constexpr const char* eastAsianMagic(int eastAsianFont) {
    switch (eastAsianFont) {
    case 1:
        return "GB2312**********";
    case 2:
        return "BIG5************";
    case 3:
        return "SHIFT-JIS*******";
    case 4:
        return "KOREAN**********";
    default:
        return nullptr;
    }
}

} // namespace etiqora
