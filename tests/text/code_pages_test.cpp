// Printer code pages: the fixed byte tables, both directions of conversion and their length forms.
#include <gtest/gtest.h>

#include <iconv.h>

#include "text/bidi.h"
#include "text/code_pages.h"
#include "text/utf8.h"

namespace etiqora {
namespace {

TEST(CodePages, EuroSignHasNoByteIn437AndIs0x80In1252) {
    EXPECT_EQ(unicodeToBytes(codepage::English437, u"\u20AC"), "?");
    EXPECT_EQ(unicodeToBytes(codepage::WinWestern1252, u"\u20AC"), "\x80");
    EXPECT_EQ(bytesToUnicode(codepage::WinWestern1252, "\x80"), u"\u20AC");
}

TEST(CodePages, UndefinedBytesAreDroppedOnDecoding) {
    EXPECT_EQ(bytesToUnicode(codepage::WinWestern1252, "A\x81"
                                                       "B"),
              u"AB");
    EXPECT_EQ(bytesToUnicodeLength(codepage::WinWestern1252, "A\x81"
                                                             "B"),
              2u);
    EXPECT_EQ(byteToUnicode(codepage::WinWestern1252, 0x81), NoCharacter);
    // Windows-1253 leaves 0xAA undefined, Windows-1257 0xA1.
    EXPECT_EQ(bytesToUnicode(codepage::WinGreek1253, "\xAA"), u"");
    EXPECT_EQ(bytesToUnicode(codepage::WinBaltic1257, "\xA1"), u"");
}

TEST(CodePages, AsciiAsianReadsAndWritesSingleBytesLike437) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(bytesToUnicode(codepage::AsciiAsian, byte), bytesToUnicode(codepage::English437, byte))
            << b;
    }
    EXPECT_EQ(unicodeToBytes(codepage::AsciiAsian, u"\u00C7a\u2591"), "\x80"
                                                                      "a\xB0");
}

TEST(CodePages, UnknownCodesGiveNothing) {
    EXPECT_EQ(bytesToUnicode(16, "abc"), u"");
    EXPECT_EQ(bytesToUnicode(-1, "abc"), u"");
    EXPECT_EQ(unicodeToBytes(97, u"abc"), "");
    EXPECT_EQ(unicodeToBytesLength(100, u"abc"), 0u);
    EXPECT_FALSE(isKnownCodePage(16));
    EXPECT_TRUE(isKnownCodePage(codepage::Utf8));
    EXPECT_EQ(codePageName(codepage::WinArabic1256F), "Win Arabic (1256-F)");
    EXPECT_EQ(codePageName(codepage::AsciiAsian), "ASCII+Asian");
    EXPECT_EQ(codePageName(42), "");
}

// One byte per table with its character, taken from the vendors' published charts and the printer's own
// rows of codes 1 and 3.
struct ByteCase {
    int codePage;
    unsigned char byte;
    char16_t unicode;
};

TEST(CodePages, TablesMapBytesOfEveryPage) {
    const ByteCase cases[] = {
        {0, 0xB0, 0x2591},  {0, 0xE1, 0x00DF},  {0, 0x9E, 0x20A7},  {1, 0x80, 0x0410},  {1, 0xBF, 0x044F},
        {1, 0xC0, 0x2514},  {1, 0xD5, 0x2116},  {1, 0xDF, 0x2580},  {1, 0xE0, 0x03B1},  {2, 0xF0, 0x0401},
        {2, 0xFC, 0x2116},  {3, 0x80, 0x2591},  {3, 0x88, 0x00A9},  {3, 0x9F, 0x2567},  {3, 0xA1, 0x0104},
        {3, 0xFF, 0x02D9},  {4, 0x80, 0x0106},  {5, 0x8A, 0x0160},  {5, 0xB9, 0x0105},  {6, 0xC0, 0x0410},
        {6, 0xB9, 0x2116},  {7, 0x9F, 0x0178},  {7, 0xE9, 0x00E9},  {8, 0xC0, 0x0104},  {9, 0xC1, 0x0391},
        {10, 0xD0, 0x011E}, {10, 0xFD, 0x0131}, {11, 0xE0, 0x05D0}, {11, 0xA4, 0x20AA}, {12, 0xC7, 0x0627},
        {12, 0xE1, 0x0644}, {13, 0x84, 0x00E3}, {14, 0xC7, 0x0627}, {15, 0x81, 0x067E}, {98, 0x80, 0x00C7},
    };
    for (const ByteCase& c : cases) {
        EXPECT_EQ(byteToUnicode(c.codePage, c.byte), c.unicode) << c.codePage << " " << int(c.byte);
    }
}

TEST(CodePages, BytesBelow0x80AreTheSameEverywhere) {
    for (int page = 0; page < codepage::SingleByteCount; ++page) {
        for (int b = 0; b < 0x80; ++b) {
            EXPECT_EQ(byteToUnicode(page, static_cast<std::uint8_t>(b)), b);
        }
    }
}

TEST(CodePages, EveryDefinedByteRoundTripsToTheFirstByteOfItsCharacter) {
    for (int page = 0; page < codepage::SingleByteCount; ++page) {
        for (int b = 0x80; b < 0x100; ++b) {
            const char16_t u = byteToUnicode(page, static_cast<std::uint8_t>(b));
            if (u == NoCharacter) {
                continue;
            }
            const int back = unicodeToByte(page, u);
            ASSERT_GE(back, 0x80);
            EXPECT_LE(back, b);
            EXPECT_EQ(byteToUnicode(page, static_cast<std::uint8_t>(back)), u);
        }
    }
}

TEST(CodePages, DuplicateCharactersOfCode1EncodeToTheirFirstByte) {
    // U+2557 stands at 0xC7 and again at 0xD7.
    EXPECT_EQ(byteToUnicode(codepage::Bulgarian856, 0xD7), 0x2557);
    EXPECT_EQ(unicodeToBytes(codepage::Bulgarian856, u"\u2557"), "\xC7");
}

// The printer's own rows: code 1 holds Cyrillic at 0x80..0xBF and box drawing at 0xC0..0xDF, code 3 box
// drawing and three signs at 0x80..0x9F.
TEST(CodePages, PrinterRowsOfCodes1And3AreWhole) {
    const char16_t code1[32] = {0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x2563, 0x2557,
                                0x255D, 0x2518, 0x250C, 0x2556, 0x2560, 0x2550, 0x256C, 0x2510,
                                0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2116, 0x00A7, 0x2557,
                                0x255D, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580};
    const char16_t code3[32] = {0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2518, 0x250C, 0x2588,
                                0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
                                0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x2584, 0x2580,
                                0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567};
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(byteToUnicode(codepage::Bulgarian856, static_cast<std::uint8_t>(0x80 + i)), 0x0410 + i)
            << i;
    }
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(byteToUnicode(codepage::Bulgarian856, static_cast<std::uint8_t>(0xC0 + i)), code1[i]) << i;
        EXPECT_EQ(byteToUnicode(codepage::Latin2912, static_cast<std::uint8_t>(0x80 + i)), code3[i]) << i;
    }
}

TEST(CodePages, MissingCharactersBecomeQuestionMarks) {
    EXPECT_EQ(unicodeToBytes(codepage::Russian866, u"\u0416x\u00E9\u4E2D"), "\x86x??");
    EXPECT_EQ(unicodeToBytesLength(codepage::Russian866, u"\u0416x\u00E9\u4E2D"), 4u);
}

TEST(CodePages, Utf8PageEncodesEveryUnitAndDecodesBack) {
    EXPECT_EQ(unicodeToBytes(codepage::Utf8, u"\u20AC"), "\xE2\x82\xAC");
    EXPECT_EQ(unicodeToBytesLength(codepage::Utf8, u"a\u00E9\u20AC"), 6u);
    EXPECT_EQ(bytesToUnicode(codepage::Utf8, "a\xC3\xA9\xE2\x82\xAC"), u"a\u00E9\u20AC");
    EXPECT_EQ(bytesToUnicodeLength(codepage::Utf8, "a\xC3\xA9\xE2\x82\xAC"), 3u);
}

TEST(CodePages, LengthFormsAgreeWithTheConversions) {
    const std::string bytes = "Hello \x80\x81\x8D\xFF";
    const std::u16string text = u"Gr\u00FC\u00DFe \u20AC \u05D0 \u0627";
    for (int page : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 98, 99, 50}) {
        EXPECT_EQ(bytesToUnicodeLength(page, bytes), bytesToUnicode(page, bytes).size()) << page;
        EXPECT_EQ(unicodeToBytesLength(page, text), unicodeToBytes(page, text).size()) << page;
    }
}

TEST(CodePages, UnicodeDrawnPagesAreHebrewArabicAndUtf8) {
    for (int page = 0; page < 100; ++page) {
        const bool expected = page == 11 || page == 12 || page == 14 || page == 15 || page == 99;
        EXPECT_EQ(isUnicodeDrawnCodePage(page), expected) << page;
    }
}

TEST(CodePages, CuttingKeepsWholeCharacters) {
    EXPECT_EQ(unicodeToBytesCut(codepage::WinWestern1252, u"abc\u20AC", 3), "abc");
    EXPECT_EQ(unicodeToBytesCut(codepage::WinWestern1252, u"ab", 5), "ab");
    EXPECT_EQ(unicodeToBytesCut(codepage::Utf8, u"a\u20AC", 3), "a");
    EXPECT_EQ(unicodeToBytesCut(codepage::Utf8, u"a\u20AC", 4), "a\xE2\x82\xAC");
    EXPECT_EQ(unicodeToBytesCut(codepage::Utf8, u"a\U0001F600", 6), "a");
    EXPECT_EQ(unicodeToBytesCut(codepage::Utf8, u"a\U0001F600", 7).size(), 7u);
    EXPECT_EQ(unicodeToBytesCut(42, u"abc", 10), "");
}

TEST(CodePages, ArabicVariantsDrawTheirOwnDigitsAndComma) {
    EXPECT_EQ(substituteArabicDigits(codepage::WinArabic1256A, u"12,5"), u"\u0661\u0662\u060C\u0665");
    EXPECT_EQ(substituteArabicDigits(codepage::WinArabic1256F, u"09,a"), u"\u06F0\u06F9\u060Ca");
    EXPECT_EQ(substituteArabicDigits(codepage::WinArabic1256, u"12,5"), u"12,5");
    // Drawn right to left as an Arabic number, the digits keep their order.
    EXPECT_EQ(prepareForDrawing(substituteArabicDigits(codepage::WinArabic1256A, u"\u0628 12,5")),
              u"\u0661\u0662\u060C\u0665 \u0628");
}

} // namespace
} // namespace etiqora

namespace etiqora {
namespace {

// The C library's own code-page tables are a second, independent source for the vendor pages: wherever
// both define a byte they must agree.
std::u16string iconvByte(const char* page, unsigned char byte) {
    iconv_t cd = iconv_open("UTF-16LE", page);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return u"-";
    }
    char in[1] = {static_cast<char>(byte)};
    char out[8];
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    const std::size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (r == static_cast<std::size_t>(-1) || outPtr - out != 2) {
        return u"";
    }
    return std::u16string(1, static_cast<char16_t>(static_cast<unsigned char>(out[0]) |
                                                   (static_cast<unsigned char>(out[1]) << 8)));
}

TEST(CodePages, VendorTablesAgreeWithTheCLibrary) {
    const std::pair<int, const char*> pages[] = {
        {0, "CP437"},   {2, "CP866"},   {4, "CP775"},   {5, "CP1250"},  {6, "CP1251"},  {7, "CP1252"},
        {8, "CP1257"},  {9, "CP1253"},  {10, "CP1254"}, {11, "CP1255"}, {12, "CP1256"}, {13, "CP860"},
        {14, "CP1256"}, {15, "CP1256"},
    };
    int compared = 0;
    for (const auto& [page, name] : pages) {
        for (int b = 0x80; b < 0x100; ++b) {
            const std::u16string theirs = iconvByte(name, static_cast<unsigned char>(b));
            ASSERT_NE(theirs, u"-") << name;
            const char16_t ours = byteToUnicode(page, static_cast<std::uint8_t>(b));
            if (theirs.empty() || ours == NoCharacter) {
                continue;
            }
            ++compared;
            EXPECT_EQ(ours, theirs[0]) << name << " " << b;
        }
    }
    // Code 3 above 0x9F is ISO/IEC 8859-2; code 1 above 0xDF is code page 437.
    for (int b = 0xA0; b < 0x100; ++b) {
        EXPECT_EQ(std::u16string(1, byteToUnicode(codepage::Latin2912, static_cast<std::uint8_t>(b))),
                  iconvByte("ISO-8859-2", static_cast<unsigned char>(b)));
    }
    for (int b = 0xE0; b < 0x100; ++b) {
        EXPECT_EQ(byteToUnicode(codepage::Bulgarian856, static_cast<std::uint8_t>(b)),
                  byteToUnicode(codepage::English437, static_cast<std::uint8_t>(b)));
    }
    EXPECT_GT(compared, 1650); // of 14 x 128 bytes, less the undefined ones
}

} // namespace
} // namespace etiqora
