// Arabic ligatures of the drawing preparation, joining, contextual forms and screen-font glyph numbers.
#include <gtest/gtest.h>

#include "render/screen_font_layout.h"
#include "text/arabic_shaping.h"
#include "text/bidi.h"
#include "text/code_pages.h"

namespace etiqora {
namespace {

constexpr char16_t Alef = 0x0627;
constexpr char16_t Lam = 0x0644;
constexpr char16_t Meem = 0x0645;
constexpr char16_t Beh = 0x0628;

TEST(ArabicShaping, LamFollowedByAlefBecomesOneLigature) {
    EXPECT_EQ(prepareForDrawing(u"\u0644\u0627"), u"\uFEFB");
    EXPECT_EQ(prepareForDrawing(u"\u0644\u0622"), u"\uFEF5");
    EXPECT_EQ(prepareForDrawing(u"\u0644\u0623"), u"\uFEF7");
    EXPECT_EQ(prepareForDrawing(u"\u0644\u0625"), u"\uFEF9");
    // After a BEH, which joins the LAM, the final form.
    EXPECT_EQ(prepareForDrawing(u"\u0628\u0644\u0627"), u"\uFEFC\u0628");
    // After an ALEF, which does not join forwards, the isolated form.
    EXPECT_EQ(prepareForDrawing(u"\u0627\u0644\u0627"), u"\uFEFB\u0627");
    // A vowel sign between them is removed first.
    EXPECT_EQ(prepareForDrawing(u"\u0644\u064E\u0627"), u"\uFEFB");
    // ALEF then LAM in logical order is no ligature.
    EXPECT_EQ(prepareForDrawing(u"\u0627\u0644"), u"\u0644\u0627");
}

TEST(ArabicShaping, LamMeemLigatures) {
    EXPECT_EQ(applyArabicLigatures(std::u16string{Meem, Lam}), u"\uFC42");
    // The letter after the MEEM in logical order (before it in visual order) joins it: initial form.
    EXPECT_EQ(applyArabicLigatures(std::u16string{Alef, Meem, Lam}), u"\u0627\uFCCC");
    EXPECT_EQ(applyArabicLigatures(std::u16string{u' ', Meem, Lam}), u" \uFC42");
    // Of pairs in a row only every other one is joined.
    EXPECT_EQ(applyArabicLigatures(std::u16string{Meem, Lam, Meem, Lam}),
              (std::u16string{0xFC42, Meem, Lam}));
    EXPECT_EQ(applyArabicLigatures(std::u16string{Meem, Lam, Meem, Lam, Meem, Lam}),
              (std::u16string{0xFC42, Meem, Lam, 0xFCCC})); // the unjoined LAM joins the last MEEM
}

TEST(ArabicShaping, JoiningTypes) {
    EXPECT_EQ(arabicJoiningOf(Beh), ArabicJoining::Dual);
    EXPECT_EQ(arabicJoiningOf(Alef), ArabicJoining::Right);
    EXPECT_EQ(arabicJoiningOf(0x0621), ArabicJoining::None); // HAMZA
    EXPECT_EQ(arabicJoiningOf(0x0640), ArabicJoining::Causing);
    EXPECT_EQ(arabicJoiningOf(u'a'), ArabicJoining::None);
    EXPECT_EQ(arabicJoiningOf(0xFE91), ArabicJoining::Dual);  // a BEH form joins as BEH
    EXPECT_EQ(arabicJoiningOf(0xFEFB), ArabicJoining::Right); // LAM-ALEF: LAM before, ALEF after
    EXPECT_EQ(arabicJoiningOf(0xFCCC), ArabicJoining::Dual);
}

TEST(ArabicShaping, ContextualFormsFollowTheNeighboursInDrawingOrder) {
    // previous = the letter to the left (after it in logical order), next = the one to the right.
    EXPECT_EQ(glyphNumber(Beh, 0, 0), glyphNumber(0xFE8F));
    EXPECT_EQ(glyphNumber(Beh, 0, Beh), glyphNumber(0xFE90));
    EXPECT_EQ(glyphNumber(Beh, Beh, 0), glyphNumber(0xFE91));
    EXPECT_EQ(glyphNumber(Beh, Beh, Beh), glyphNumber(0xFE92));
    EXPECT_EQ(glyphNumber(Beh, Alef, u' '), glyphNumber(0xFE91));
    EXPECT_EQ(glyphNumber(Beh, u' ', Alef), glyphNumber(0xFE8F)); // ALEF does not join onwards
    // ALEF has no initial or medial form.
    EXPECT_EQ(glyphNumber(Alef, Beh, 0), glyphNumber(0xFE8D));
    EXPECT_EQ(glyphNumber(Alef, Beh, Beh), glyphNumber(0xFE8E));
    // A ligature neighbour joins through its letters.
    EXPECT_EQ(glyphNumber(Beh, 0xFEFB, 0), glyphNumber(0xFE91));
    EXPECT_EQ(glyphNumber(Beh, 0, 0xFEFB), glyphNumber(0xFE8F));
    EXPECT_EQ(arabicFormIndex(Beh, Beh), 3);
    EXPECT_EQ(arabicFormIndex(0, 0), 0);
}

TEST(ArabicShaping, GlyphNumbersOfAsciiAndOthers) {
    EXPECT_EQ(glyphNumber(u' '), 0);
    EXPECT_EQ(glyphNumber(u'A'), 33);
    EXPECT_EQ(glyphNumber(u'~'), 94);
    EXPECT_EQ(glyphNumber(0x3000), NoGlyph);
    EXPECT_EQ(glyphNumber(0x4E2D), NoGlyph);
    EXPECT_EQ(glyphNumber(0x0009), NoGlyph);
    EXPECT_EQ(glyphNumber(0x00A0), 0);
    EXPECT_NE(glyphNumber(0x0660), NoGlyph); // Arabic-Indic digits are drawn
    EXPECT_NE(glyphNumber(0x06F5), NoGlyph);
    EXPECT_NE(glyphNumber(0x060C), NoGlyph);
}

TEST(ArabicShaping, GlyphSetsFitTheScreenFontLayout) {
    EXPECT_LE(fixedGlyphCount(), FixedGlyphLimit);
    EXPECT_LE(proportionalGlyphCount(), ProportionalGlyphCapacity);
    for (int g = 0; g < fixedGlyphCount(); ++g) {
        EXPECT_EQ(unicodeGlyphNumber(fixedGlyphCharacter(g)), g) << g;
    }
    for (int g = 0; g < proportionalGlyphCount(); ++g) {
        const char16_t c = proportionalGlyphCharacter(g);
        EXPECT_EQ(c >= 0xFB50 ? glyphNumber(c) : glyphNumber(c, 0, 0), g) << g;
    }
    EXPECT_EQ(fixedGlyphCharacter(-1), 0);
    EXPECT_EQ(fixedGlyphCharacter(fixedGlyphCount()), 0);
}

TEST(ArabicShaping, EveryDrawableCodePageCharacterHasAGlyph) {
    for (int page = 0; page < codepage::SingleByteCount; ++page) {
        for (int b = 0x80; b < 0x100; ++b) {
            const char16_t u = byteToUnicode(page, static_cast<std::uint8_t>(b));
            if (u == NoCharacter || bidiClassOf(u) == BidiClass::NSM || bidiClassOf(u) == BidiClass::BN ||
                (u >= 0x200C && u <= 0x200F)) {
                continue;
            }
            const std::uint16_t g = glyphNumber(u);
            EXPECT_NE(g, NoGlyph) << page << " " << b;
            EXPECT_LT(g, (u >= 0x600 && u <= 0x6FF) ? proportionalGlyphCount() : fixedGlyphCount());
        }
    }
}

TEST(ArabicShaping, GlyphNumbersOfCodePageBytes) {
    EXPECT_EQ(glyphNumberOfByte(0, 'A'), 33);
    EXPECT_EQ(glyphNumberOfByte(0, 0x0A), 0);
    EXPECT_EQ(glyphNumberOfByte(0, 0x7F), 0);
    EXPECT_EQ(glyphNumberOfByte(0, 0xB0), unicodeGlyphNumber(0x2591));
    EXPECT_EQ(glyphNumberOfByte(98, 0x80), unicodeGlyphNumber(0x00C7));
    EXPECT_EQ(glyphNumberOfByte(7, 0x81), NoGlyph); // undefined in 1252
    EXPECT_EQ(glyphNumberOfByte(7, 0x80), unicodeGlyphNumber(0x20AC));
    EXPECT_EQ(glyphNumberOfByte(14, 'A'), NoGlyph);
    EXPECT_EQ(glyphNumberOfByte(99, 'A'), NoGlyph);
    EXPECT_EQ(glyphNumberOfByte(13, 'A'), 33);
}

TEST(ArabicShaping, ScreenFontByteTableHoldsRowsZeroToThirteen) {
    const std::array<std::uint16_t, 8192> table = screenFontByteTable();
    EXPECT_EQ(table[0 * 256 + 'A'], 33);
    EXPECT_EQ(table[7 * 256 + 0x80], unicodeGlyphNumber(0x20AC));
    EXPECT_EQ(table[7 * 256 + 0x81], NoGlyph);
    EXPECT_EQ(table[13 * 256 + 0x84], unicodeGlyphNumber(0x00E3));
    EXPECT_EQ(table[14 * 256 + 'A'], NoGlyph);
    EXPECT_EQ(table[31 * 256 + 0xFF], NoGlyph);
}

} // namespace
} // namespace etiqora
