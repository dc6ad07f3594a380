// Data preparation, validation, sample data and check digits of the linear barcode types.
#include <gtest/gtest.h>

#include "linear_test_util.h"
#include "support/decode.h"
#include "symbols/linear/check_digits.h"
#include "symbols/linear/code128.h"

namespace etiqora {
namespace {

struct CheckCase {
    const char* name;
    int (*fn)(std::string_view);
    const char* digits;
    int check;
};

// Published examples: GS1 (EAN-13 4006381333931, UPC-A 036000291452, EAN-8 96385074, GTIN-14
// 15400141288763, SSCC 106141411234567897), Deutsche Post (Leitcode 21348075016401, Identcode
// 563102430313), MSI 1234567-4, UPU S10 RR 12345678 5 DE, POSTNET 12345-5.
TEST(LinearCheckDigits, PublishedExamples) {
    const CheckCase cases[] = {
        {"EAN-13", gs1CheckDigit, "400638133393", 1},
        {"UPC-A", gs1CheckDigit, "03600029145", 2},
        {"EAN-8", gs1CheckDigit, "9638507", 4},
        {"GTIN-14", gs1CheckDigit, "1540014128876", 3},
        {"SSCC", gs1CheckDigit, "10614141123456789", 7},
        {"Leitcode", leitcodeCheckDigit, "2134807501640", 1},
        {"Identcode", leitcodeCheckDigit, "56310243031", 3},
        {"MSI", msiCheckDigit, "1234567", 4},
        {"S10", upuS10CheckDigit, "12345678", 5},
        {"S10 remainder 0 gives 5", upuS10CheckDigit, "00000000", 5},
        {"POSTNET", postnetCheckDigit, "12345", 5},
        {"price 12345", priceCheckDigit5, "12345", 8},
        {"price 00000", priceCheckDigit5, "00000", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.fn(c.digits), c.check) << c.name;
}

TEST(LinearCheckDigits, S10RemainderOneGivesZero) {
    // 2 x 6 = 12, 12 mod 11 = 1, 11 - 1 = 10, which is written as 0.
    EXPECT_EQ(upuS10CheckDigit("02000000"), 0);
}

TEST(LinearCheckDigits, UpcEExpansion) {
    const struct {
        const char* upcE;
        const char* upcA;
    } cases[] = {{"123456", "01234500006"}, {"120003", "01200000000"}, {"123454", "01234000005"},
                 {"123403", "01230000040"}, {"100007", "01000000007"}};
    for (const auto& c : cases) EXPECT_EQ(upcEToUpcA(c.upcE), c.upcA) << c.upcE;
    LinearSymbol s = encodeLinear(23, "123456", 1, 2);
    EXPECT_EQ(s.text, "01234565");
}

// Code 39 modulo 43 over CODE39: 12 + 24 + 13 + 14 + 3 + 9 = 75, 75 mod 43 = 32 = "W".
TEST(LinearCheckDigits, Code39AndCode93) {
    EXPECT_EQ(code39CheckValue({12, 24, 13, 14, 3, 9}), 32);
    EXPECT_EQ(encodeLinear(1, "CODE39", 1, 3).text, "CODE39W");
    // Code 93 weights restart after 20 (C) and 15 (K): 21 values of 1 weigh 1..20 + 1 and 1..15 + 1..6.
    std::vector<int> v(21, 1);
    EXPECT_EQ(code93CheckValue(v, 20), (210 + 1) % 47);
    EXPECT_EQ(code93CheckValue(v, 15), (120 + 21) % 47);
}

TEST(LinearRules, PreparationAndUnknownTypes) {
    // Empty data is one blank and invalid, but still drawn (Code 39 of a blank).
    LinearSymbol empty = encodeLinear(0, "", 2, 5);
    EXPECT_TRUE(empty.invalid);
    EXPECT_EQ(empty.text, " ");
    EXPECT_TRUE(empty.bars == encodeLinear(0, " ", 2, 5).bars);
    // Bytes of 128 and above become "0".
    LinearSymbol high = encodeLinear(3, "A\x80" "B", 1, 2);
    EXPECT_TRUE(high.invalid);
    EXPECT_EQ(high.text, "A0B");
    // Types 33..35 draw no bars and are not invalid; type 36 and above are.
    for (int t : {33, 34, 35}) {
        LinearSymbol s = encodeLinear(t, "ABC", 1, 2);
        EXPECT_TRUE(s.bars.empty());
        EXPECT_FALSE(s.invalid);
    }
    EXPECT_TRUE(encodeLinear(36, "ABC", 1, 2).invalid);
    EXPECT_TRUE(encodeLinear(-1, "ABC", 1, 2).invalid);
    // Digits-only types turn other bytes into (byte mod 10) and mark the data invalid.
    LinearSymbol itf = encodeLinear(16, "12A4", 1, 2);
    EXPECT_TRUE(itf.invalid);
    EXPECT_EQ(itf.text, "1254"); // "A" is 65 -> 5
}

TEST(LinearRules, SampleDataForWrongLengths) {
    const struct {
        int type;
        const char* data;
        const char* text;
    } cases[] = {
        {8, "4006381333931", "0000000000000"}, // EAN-13 with a typed check digit
        {5, "12345678", "00000000"},
        {20, "123", "000000000000"},
        {23, "12345", "00000000"},
        {9, "400638133393", "0000000000000"},
        {18, "1234567", "000000"},             // POSTNET 7 digits: 00000 and check digit 0
        {29, "1234", "0000000"},
        {19, "123", "(00)000000000000000000"},
        {26, "123", "0 00 00000 00000 0"},
        {13, "123", "00.000 000.000 0"},
        {30, "RR1234567DE", "AA000000005BB"},
        {30, "rr12345678DE", "AA000000005BB"},
    };
    for (const auto& c : cases) {
        LinearSymbol s = encodeLinear(c.type, c.data, 1, 2);
        EXPECT_TRUE(s.invalid) << c.type << " " << c.data;
        EXPECT_EQ(s.text, c.text) << c.type << " " << c.data;
    }
}

TEST(LinearRules, TextsOfTheTypes) {
    const struct {
        int type;
        const char* data;
        const char* text;
    } cases[] = {
        {0, "a", "a"},                   // shown as typed, drawn as the pair "+A"
        {14, "123456", "0123456"},       // check digit 5 encoded, leading zero shown, check hidden
        {15, "12345", "123457"},         // check digit 7 makes six digits: no leading zero
        {16, "12345", "012345"},         // no check digit: a leading zero
        {26, "1540014128876", "1 54 00141 28876 3"},
        {13, "2134807501640", "21348.075.016.40 1"},
        {13, "56310243031", "56.310 243.031 3"},
        {17, "1234567", "12345674"},
        {30, "RR12345678DE", "RR123456785DE"},
        {30, "RR123456785DE", "RR123456785DE"},
        {19, "10614141123456789", "(00)106141411234567897"},
        {8, "400638133393", "4006381333931"},
        {20, "03600029145", "036000291452"},
        {11, "212345612345", "2123458123454"}, // price check digit 8 replaces 6
    };
    for (const auto& c : cases) {
        LinearSymbol s = encodeLinear(c.type, c.data, 1, 2);
        EXPECT_FALSE(s.invalid) << c.type << " " << c.data;
        EXPECT_EQ(s.text, c.text) << c.type << " " << c.data;
    }
    // Code 39 draws a lower-case a as the Full ASCII pair "+A".
    EXPECT_TRUE(encodeLinear(0, "a", 2, 5).bars == encodeLinear(0, "+A", 2, 5).bars);
}

TEST(LinearRules, Code128CodeSets) {
    using namespace code128;
    // AB1234567: set B for A and B, CODE C before 1234, 12 34 56, CODE B for the final 7.
    // Check: 104 + 33 + 2 x 34 + 3 x 99 + 4 x 12 + 5 x 34 + 6 x 56 + 7 x 100 + 8 x 23 = 1940 -> 86.
    EXPECT_EQ(encodeAuto("AB1234567"),
              (std::vector<int>{StartB, 33, 34, CodeC, 12, 34, 56, CodeB, 23, 86, Stop}));
    // Four leading digits start in set C; fewer than four stay in set B.
    EXPECT_EQ(encodeAuto("1234")[0], StartC);
    EXPECT_EQ(encodeAuto("123A")[0], StartB);
    // 104 + 33 + 2 x 17 + 3 x 18 + 4 x 19 = 301, 301 mod 103 = 95.
    EXPECT_EQ(encodeAuto("A123"), (std::vector<int>{StartB, 33, 17, 18, 19, 95, Stop}));
    // Control bytes cannot be encoded by the program's own choice: no bars, invalid.
    LinearSymbol ctl = encodeLinear(3, "AB\tC", 1, 2);
    EXPECT_TRUE(ctl.invalid);
    EXPECT_TRUE(ctl.bars.empty());
    // Values are drawn with the termination bar: 11 modules per value, 13 for stop and bar.
    LinearSymbol s = encodeLinear(3, "AB1234567", 2, 4);
    EXPECT_EQ(s.bars.size(), 2 * (11 * 10 + 13));
}

TEST(LinearRules, Gs1_128OwnEncoder) {
    using namespace code128;
    // 10ABC GS 3712: (10)ABC(37)12, the separator encoded as FNC1, set C for the final 3712.
    LinearSymbol s = encodeLinear(12, "10ABC\x1d" "3712", 1, 2);
    EXPECT_FALSE(s.invalid);
    EXPECT_EQ(s.text, "(10)ABC(37)12");
    std::vector<int> body{StartB, Fnc1, 17, 16, 33, 34, 35, Fnc1, CodeC, 37, 12};
    auto expected = body;
    expected.push_back(code128CheckValue(body));
    expected.push_back(Stop);
    EXPECT_EQ(s.values, expected);
    auto d = test::decodeBitmap(test::renderAlone(s, 1, 0).bitmap, 12);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.text, "10ABC\x1d" "3712");

    // A non-digit inside the fixed 14-digit field of AI 01: the invalid form, whose check is
    // 105 + 102 = 207 mod 103 = 1.
    LinearSymbol bad = encodeLinear(12, "011234567890123X", 1, 2);
    EXPECT_TRUE(bad.invalid);
    EXPECT_EQ(bad.text, "(00)000000000000000000");
    std::vector<int> zeros{StartC, Fnc1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, Stop};
    EXPECT_EQ(bad.values, zeros);
    auto bd = test::decodeBitmap(test::renderAlone(bad, 2, 0).bitmap, 24);
    ASSERT_TRUE(bd.ok);
    EXPECT_EQ(bd.text, "00000000000000000000");
}

TEST(LinearRules, Gs1_128ApplicationIdentifiers) {
    const struct {
        const char* data;
        const char* text; // nullptr: invalid
    } cases[] = {
        {"0112345678901231", "(01)12345678901231"},
        {"01123456789012311712310010ABC", "(01)12345678901231(17)123100(10)ABC"},
        {"00106141411234567897", "(00)106141411234567897"},
        {"2012", "(20)12"},
        {"2401A\x1d" "2502B", "(240)1A(250)2B"},
        {"3102001234", "(3102)001234"},
        {"4101234567890128", "(410)1234567890128"},
        {"8001123456789012348005123456", "(8001)12345678901234(8005)123456"},
        {"81001234568101123456789081021", "(8100)123456(8101)1234567890(8102)1"},
        {"8020ABC", "(8020)ABC"},
        {"231123", "(231)123"},    // withdrawn AI 23n: 2n + 1 digits
        {"2311234", nullptr},      // ... after which "4" cannot begin an AI
        {"011234", "(01)1234"},   // a short fixed field ends with the data
        {"10", "(10)"},
        {"1", nullptr},
        {"A1", nullptr},
        {"01123456789012345", nullptr}, // "5" cannot begin an AI
        {"24", nullptr},                // a three-digit AI cut short
        {"80A1", nullptr},
        {"3102A01234", nullptr},
    };
    for (const auto& c : cases) {
        LinearSymbol s = encodeLinear(12, c.data, 1, 2);
        if (c.text) {
            EXPECT_FALSE(s.invalid) << c.data;
            EXPECT_EQ(s.text, c.text) << c.data;
        } else {
            EXPECT_TRUE(s.invalid) << c.data;
            EXPECT_EQ(s.text, "(00)000000000000000000") << c.data;
        }
    }
    // More than 48 characters, or control bytes other than GS, are invalid.
    EXPECT_TRUE(encodeLinear(12, "10" + std::string(47, 'A'), 1, 2).invalid);
    EXPECT_FALSE(encodeLinear(12, "10" + std::string(46, 'A'), 1, 2).invalid);
    EXPECT_TRUE(encodeLinear(12, "10AB\tC", 1, 2).invalid);
}

TEST(LinearRules, CodabarAndCode93Validation) {
    LinearSymbol noStart = encodeLinear(4, "123456", 2, 5);
    EXPECT_TRUE(noStart.invalid);
    EXPECT_FALSE(noStart.bars.empty());
    LinearSymbol bad = encodeLinear(4, "A12x4B", 2, 5);
    EXPECT_TRUE(bad.invalid);
    EXPECT_EQ(bad.text, "A1204B");
    LinearSymbol c93 = encodeLinear(2, "ab", 1, 2);
    EXPECT_TRUE(c93.invalid);
    EXPECT_EQ(c93.text, "00");
    EXPECT_FALSE(encodeLinear(2, "A\\]^_", 1, 2).invalid);
}

TEST(LinearRules, JapanPostLimits) {
    EXPECT_TRUE(encodeLinear(32, "12345678901234567890A", 1, 2).invalid); // 22 positions
    EXPECT_FALSE(encodeLinear(32, "1234567890123456789-", 1, 2).invalid);
    EXPECT_TRUE(encodeLinear(32, "12a", 1, 2).invalid);
}

// The dot run holds at most 2048 dots; longer symbols are cut there and shown as invalid.
TEST(LinearRules, OverlongSymbolIsCutAndInvalid) {
    LinearSymbol s = encodeLinear(0, std::string(63, 'W'), 6, 10);
    EXPECT_EQ(s.bars.size(), BarRun::MaxDots);
    EXPECT_TRUE(s.bars.truncated());
    EXPECT_TRUE(s.invalid);
}

TEST(LinearRules, TypeTable) {
    EXPECT_STREQ(linearTypeInfo(0).dialogText, "Code 39");
    EXPECT_STREQ(linearTypeInfo(12).code, "1E");
    EXPECT_STREQ(linearTypeInfo(32).dialogText, "Japanese Postnet");
    EXPECT_STREQ(linearTypeInfo(35).code, "1C");
    EXPECT_STREQ(linearTypeInfo(35).dialogText, "");
    EXPECT_STREQ(linearTypeInfo(36).code, "");
    EXPECT_EQ(linearTypeFromCode("2U", 27), 26);
    EXPECT_EQ(linearTypeFromCode("A32", 27), -1); // beyond the importer's 27 codes
    EXPECT_EQ(linearTypeFromCode("A32"), 27);
    EXPECT_EQ(linearTypeFromCode("E30"), 8);
}

} // namespace
} // namespace etiqora
