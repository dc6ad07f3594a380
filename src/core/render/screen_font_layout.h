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

// The fixed offsets leave room for this many glyphs per fixed-width set. Glyphs from this number on
// lie in an extension area after the last proportional set: one block per distinct fixed set (fonts
// 0 to 5, font 6 shares font 3's), each holding the glyphs past this limit, in font order.
inline constexpr int FixedGlyphsInPlace = 442;

// Offset in the glyph area of glyph `glyph` of fixed set `font`, given the number of fixed-width and
// proportional glyphs the font file holds.
constexpr std::uint32_t fixedGlyphOffset(int font, int glyph, int fixedCount, int proportionalCount) {
    if (font == 6) font = 3;
    const FixedSetLayout& set = fixedSets[font];
    if (glyph < FixedGlyphsInPlace) return set.offset + static_cast<std::uint32_t>(glyph) * set.recordSize;
    std::uint32_t at = proportionalSets[5].offset +
                       static_cast<std::uint32_t>(proportionalCount) * proportionalSets[5].recordSize;
    const int extra = fixedCount > FixedGlyphsInPlace ? fixedCount - FixedGlyphsInPlace : 0;
    for (int f = 0; f < font; ++f)
        at += static_cast<std::uint32_t>(extra) * fixedSets[f].recordSize;
    return at + static_cast<std::uint32_t>(glyph - FixedGlyphsInPlace) * set.recordSize;
}

constexpr std::uint32_t proportionalGlyphOffset(int font, int glyph) {
    return proportionalSets[font].offset +
           static_cast<std::uint32_t>(glyph) * proportionalSets[font].recordSize;
}

// Size of the glyph area that holds every glyph.
constexpr std::uint32_t glyphAreaSize(int fixedCount, int proportionalCount) {
    std::uint32_t at = proportionalSets[5].offset +
                       static_cast<std::uint32_t>(proportionalCount) * proportionalSets[5].recordSize;
    const int extra = fixedCount > FixedGlyphsInPlace ? fixedCount - FixedGlyphsInPlace : 0;
    for (int f = 0; f < 6; ++f)
        at += static_cast<std::uint32_t>(extra) * fixedSets[f].recordSize;
    return at;
}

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
