// PDF417 compaction: mode switching, text sub-modes, byte and numeric groups, checked codeword by codeword.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "symbols/pdf417/pdf417_compaction.h"

namespace etiqora {
namespace {

using namespace std::string_literals;
using Codewords = std::vector<std::uint16_t>;

struct Case {
    const char* name;
    std::string data;
    Pdf417Compaction compaction;
    Codewords expected; // worked out by hand from ISO/IEC 15438 tables 2 and 3
};

class Pdf417Compacts : public ::testing::TestWithParam<Case> {};

TEST_P(Pdf417Compacts, ToTheExpectedCodewords) {
    Codewords out;
    compactPdf417(GetParam().data, GetParam().compaction, out);
    EXPECT_EQ(out, GetParam().expected);
}

constexpr auto Auto = Pdf417Compaction::Auto;
constexpr auto Binary = Pdf417Compaction::Binary;

INSTANTIATE_TEST_SUITE_P(
    Switching, Pdf417Compacts,
    ::testing::Values(
        // Ten digits after text end the text run (A B C and a pad) and latch to numeric.
        Case{"AbcTenDigits", "ABC0123456789", Auto, {1, 89, 902, 13, 798, 85, 289}},
        // Nine digits stay in text: Mixed latch 28, then the digits.
        Case{"AbcNineDigits", "ABC012345678", Auto, {1, 88, 1, 63, 125, 187, 269}},
        // The worked example of ISO/IEC 15438 5.4.4: 000213298174000.
        Case{"StandardNumericExample", "000213298174000", Auto, {902, 1, 624, 434, 632, 282, 200}},
        // One byte that text cannot carry: byte shift 913 and text goes on.
        Case{"SingleHighByte",
             "ABC\xc8"
             "DEF",
             Auto,
             {1, 89, 913, 200, 94, 179}},
        Case{"HighByteAtStart",
             "\xc8"
             "A",
             Auto,
             {913, 200, 29}},
        // Two such bytes switch to byte compaction; the following two letters are too few to leave it.
        Case{"TwoHighBytes",
             "AB\xc8\xc9"
             "CD",
             Auto,
             {1, 901, 200, 201, 67, 68}},
        // Four text characters end a byte run with a latch to text.
        Case{"BytesThenText",
             "\x80\x81"
             "ABCD",
             Auto,
             {901, 128, 129, 900, 1, 63}},
        // Three text characters or three digits are too few to leave byte compaction.
        Case{"ThreeTextStayInBytes",
             "\x80\x81"
             "ABC\x82",
             Auto,
             {924, 215, 317, 50, 553, 510}},
        Case{"ThreeDigitsStayInBytes",
             "\x80\x81"
             "123\x82",
             Auto,
             {924, 215, 316, 617, 822, 282}},
        // Four digits end a byte run and go to numeric.
        Case{"BytesThenDigits",
             "\x80\x81"
             "1234",
             Auto,
             {901, 128, 129, 902, 12, 434}},
        // After numeric: two text characters latch to text, fewer go to byte compaction.
        Case{"DigitsThenText", "0123456789ab", Auto, {902, 13, 798, 85, 289, 900, 810, 59}},
        Case{"DigitsThenOneText", "0123456789a\x90\x91", Auto, {902, 13, 798, 85, 289, 901, 97, 144, 145}},
        // A byte run whose length is a multiple of six uses 924 and five codewords per six bytes.
        Case{"SixBytes", "\x80\x81\x82\x83\x84\x85", Auto, {924, 215, 318, 502, 193, 33}},
        Case{"SevenBytes", "\x80\x81\x82\x83\x84\x85\x86", Auto, {901, 215, 318, 502, 193, 33, 134}},
        Case{"BinaryOption", "ABC", Binary, {901, 65, 66, 67}},
        Case{"BinaryOptionSeven", "ABCDEFG", Binary, {901, 109, 326, 368, 127, 330, 71}},
        Case{"NulIsNotText", "A\0\0B"s, Auto, {29, 901, 0, 0, 66}}, Case{"Empty", "", Auto, {}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    TextSubModes, Pdf417Compacts,
    ::testing::Values(
        // Lower latch 27, then one capital by the Alpha shift 27.
        Case{"AlphaShift", "abCde", Auto, {810, 57, 63, 149}},
        // Three capitals in Lower latch back to Alpha with 28, 28.
        Case{"AlphaLatchFromLower", "abCDEf", Auto, {810, 58, 842, 94, 815}},
        // Three punctuation marks latch (28, 25); the next letter returns with 29.
        Case{"PunctLatch", "A!!!B", Auto, {28, 760, 310, 871}}, Case{"PunctShift", "A!B", Auto, {29, 301}},
        Case{"MixedAndBack", "A1B", Auto, {28, 58, 59}},
        // A comma is Mixed as well as punctuation: from Alpha it latches to Mixed.
        Case{"CommaIsMixed", "A,B", Auto, {28, 418, 59}},
        // Carriage return is Mixed, line feed only punctuation (shifted from Mixed).
        Case{"LineEnds", "A\r\nB", Auto, {28, 359, 478, 59}},
        Case{"PunctFromMixed", "1!!!", Auto, {841, 760, 310}},
        Case{"SpaceLeavesPunct", "!!! x", Auto, {865, 310, 329, 807, 719}},
        // After a byte shift the reader resumes in the sub-mode in force before it (ISO/IEC 15438,
        // 5.4.2.4), so the letters after it need no new Lower latch.
        Case{"ShiftKeepsLower",
             "ab\xc8"
             "cd",
             Auto,
             {810, 59, 913, 200, 63}},
        // A pad 29 in Punctuation latches to Alpha, so the text after the shift starts from Alpha.
        Case{"PadInPunctLatchesAlpha", "a!!!\xc8!", Auto, {810, 865, 310, 329, 913, 200, 880}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Pdf417Numeric, GroupsOfFortyFourDigits) {
    Codewords out;
    appendPdf417Numeric(std::string(44, '1'), out);
    const Codewords fortyFourOnes = {902, 485, 624, 195, 647, 193, 431, 299,
                                     2,   752, 141, 640, 160, 581, 556, 711};
    EXPECT_EQ(out, fortyFourOnes);
    out.clear();
    appendPdf417Numeric(std::string(45, '1'), out); // the 45th digit starts a group of its own: "11"
    ASSERT_EQ(out.size(), 17u);
    EXPECT_EQ(Codewords(out.begin(), out.begin() + 16), fortyFourOnes);
    EXPECT_EQ(out.back(), 11);
    out.clear();
    appendPdf417Numeric(std::string(44, '9'), out);
    EXPECT_EQ(out, (Codewords{902, 874, 223, 532, 264, 888, 236, 358, 185, 93, 795, 72, 289, 146, 822, 199}));
}

TEST(Pdf417Numeric, LongRunsAreOneNumericLatch) {
    Codewords out;
    compactPdf417(std::string(1000, '5'), Auto, out);
    EXPECT_EQ(out.front(), Pdf417NumericLatch);
    EXPECT_EQ(std::count(out.begin(), out.end(), Pdf417NumericLatch), 1);
    EXPECT_EQ(out.size(), 1u + 22 * 15 + 11); // the latch, 22 full groups, 32 digits in 11 codewords
}

TEST(Pdf417Text, EveryTextByteIsCompactible) {
    for (int c = 0; c < 256; ++c) {
        const bool expected = (c >= 32 && c <= 126) || c == 9 || c == 10 || c == 13;
        EXPECT_EQ(isPdf417Text(static_cast<unsigned char>(c)), expected) << c;
    }
}

} // namespace
} // namespace etiqora
