// Screen-font glyph numbers of the code-page characters: every drawable character has its own glyph,
// shared only between characters of identical shape.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "render/screen_font_layout.h"
#include "text/arabic_shaping.h"
#include "text/bidi.h"
#include "text/code_pages.h"

namespace etiqora {
namespace {

// Characters that look exactly alike and may therefore be drawn with one glyph; nothing else may share.
const std::vector<std::set<char16_t>> IdenticalShapes = {
    {u' ', 0x00A0},         {u'A', 0x0391, 0x0410}, {u'B', 0x0392, 0x0412}, {u'C', 0x0421},
    {u'E', 0x0395, 0x0415}, {u'H', 0x0397, 0x041D}, {u'I', 0x0399, 0x0406}, {u'J', 0x0408},
    {u'K', 0x039A, 0x041A}, {u'M', 0x039C, 0x041C}, {u'N', 0x039D},         {u'O', 0x039F, 0x041E},
    {u'P', 0x03A1, 0x0420}, {u'S', 0x0405},         {u'T', 0x03A4, 0x0422}, {u'X', 0x03A7, 0x0425},
    {u'Y', 0x03A5},         {u'Z', 0x0396},         {u'a', 0x0430},         {u'c', 0x0441},
    {u'e', 0x0435},         {u'i', 0x0456},         {u'j', 0x0458},         {u'o', 0x03BF, 0x043E},
    {u'p', 0x0440},         {u's', 0x0455},         {u'x', 0x0445},         {u'y', 0x0443},
    {0x00CB, 0x0401},                         // E and Cyrillic IO with diaeresis
    {0x00CF, 0x0407},                         // I and Cyrillic YI with diaeresis
    {0x00EF, 0x0457},       {0x00D0, 0x0110}, // ETH, D WITH STROKE
    {0x00B5, 0x03BC},                         // MICRO SIGN, GREEK SMALL LETTER MU
};

bool identical(char16_t a, char16_t b) {
    if (a == b) return true;
    for (const auto& group : IdenticalShapes)
        if (group.count(a) && group.count(b)) return true;
    return false;
}

// Every character the fixed-width sets must draw: printable ASCII and the non-Arabic characters of code
// pages 0..15 (marks, controls and format characters are not drawn).
std::set<char16_t> drawableCharacters() {
    std::set<char16_t> chars;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        chars.insert(c);
    for (int page = 0; page < codepage::SingleByteCount; ++page) {
        for (int b = 0x80; b < 0x100; ++b) {
            const char16_t u = byteToUnicode(page, static_cast<std::uint8_t>(b));
            if (u == NoCharacter || (u >= 0x0600 && u <= 0x06FF) || bidiClassOf(u) == BidiClass::NSM ||
                bidiClassOf(u) == BidiClass::BN || (u >= 0x200C && u <= 0x200F))
                continue;
            chars.insert(u);
        }
    }
    return chars;
}

TEST(GlyphNumbers, EveryDrawableCharacterHasAGlyphOfItsOwnShape) {
    const std::set<char16_t> chars = drawableCharacters();
    EXPECT_GT(chars.size(), 540u); // all sixteen pages are in
    std::map<std::uint16_t, std::vector<char16_t>> byGlyph;
    for (char16_t c : chars) {
        const std::uint16_t g = unicodeGlyphNumber(c);
        ASSERT_LT(g, fixedGlyphCount()) << std::hex << int(c);
        byGlyph[g].push_back(c);
        // The glyph shows c itself or a character of the same shape.
        EXPECT_TRUE(identical(fixedGlyphCharacter(g), c)) << std::hex << int(c);
    }
    for (const auto& [glyph, sharing] : byGlyph)
        for (char16_t c : sharing)
            EXPECT_TRUE(identical(sharing.front(), c))
                << "U+" << std::hex << int(c) << " shares glyph " << std::dec << glyph << " with U+"
                << std::hex << int(sharing.front());
    // Numbers past the room of the fixed offsets are in use, and within the extension area.
    EXPECT_GT(fixedGlyphCount(), FixedGlyphsInPlace);
    EXPECT_LE(fixedGlyphCount(), FixedGlyphLimit);
}

TEST(GlyphNumbers, AccentsAndLineStylesAreKept) {
    // Each pair used to be drawn with one glyph; the first keeps its accent, cedilla or line style.
    const char16_t pairs[][2] = {
        {0x0101, u'a'},   {0x0100, u'A'},   {0x0113, u'e'},   {0x012B, u'i'},   {0x014D, u'o'},
        {0x016B, u'u'},   {0x0123, u'g'},   {0x0137, u'k'},   {0x013C, u'l'},   {0x0146, u'n'},
        {0x0157, u'r'},   {0x0117, u'e'},   {0x012F, u'i'},   {0x03AC, 0x03B1}, {0x0386, u'A'},
        {0x03AE, 0x03B7}, {0x03CA, 0x03B9}, {0x03AA, 0x00CF}, {0x0453, 0x0433}, {0x045C, 0x043A},
        {0x045E, u'y'},   {0x0451, 0x00EB}, {0x03B9, 0x0131}, {0x03BD, u'v'},   {0x03C1, u'p'},
        {0x2552, 0x2554}, {0x2556, 0x2557}, {0x256B, 0x256C}, {0x0384, 0x00B4}, {0x2219, 0x00B7},
    };
    for (const auto& p : pairs)
        EXPECT_NE(unicodeGlyphNumber(p[0]), unicodeGlyphNumber(p[1])) << std::hex << int(p[0]);
    // The same through the code pages: a-macron of Baltic 775 (0x83) and Windows-1257 (0xE2).
    ASSERT_EQ(byteToUnicode(codepage::Baltic775, 0x83), 0x0101);
    ASSERT_EQ(byteToUnicode(codepage::WinBaltic1257, 0xE2), 0x0101);
    EXPECT_NE(glyphNumberOfByte(codepage::Baltic775, 0x83), glyphNumberOfByte(codepage::Baltic775, 'a'));
    EXPECT_NE(glyphNumberOfByte(codepage::WinBaltic1257, 0xE2),
              glyphNumberOfByte(codepage::WinBaltic1257, 'a'));
    EXPECT_EQ(glyphNumberOfByte(codepage::WinBaltic1257, 0xE2), glyphNumberOfByte(codepage::Baltic775, 0x83));
}

TEST(GlyphNumbers, IdenticalShapesShareAGlyph) {
    EXPECT_EQ(unicodeGlyphNumber(0x0410), unicodeGlyphNumber(u'A')); // Cyrillic A
    EXPECT_EQ(unicodeGlyphNumber(0x0391), unicodeGlyphNumber(u'A')); // Greek Alpha
    EXPECT_NE(unicodeGlyphNumber(0x0411), unicodeGlyphNumber(u'B')); // Cyrillic Be is its own
    EXPECT_EQ(unicodeGlyphNumber(0x00A0), 0);                        // no-break space
}

} // namespace
} // namespace etiqora
