// Aztec through libzint: option codes, the percentage rule, bit-stream lengths, and symbols read back by
// zxing.
#include <gtest/gtest.h>

#include <string>

#include "support/decode.h"
#include "symbols/zint/aztec.h"
#include "symbols/zint/aztec_bits.h"

using namespace etiqora;

namespace {

// Side in modules of a compact or full-range symbol of `layers` layers (ISO/IEC 24778 Table 1): full-range
// symbols gain a pair of reference-grid lines every 16 modules from the centre.
int aztecSide(bool compact, int layers) {
    if (compact) return 11 + 4 * layers;
    return 15 + 4 * layers + 2 * ((2 * layers + 6) / 15);
}

TEST(AztecOption, CodesByRange) {
    using K = AztecOption::Kind;
    struct Case {
        int code;
        K kind;
        int value;
    };
    const Case cases[] = {
        {0, K::Automatic, 0}, {1, K::Percentage, 1}, {99, K::Percentage, 99}, {100, K::Invalid, 0},
        {101, K::Compact, 1}, {104, K::Compact, 4},  {105, K::Invalid, 0},    {150, K::Invalid, 0},
        {200, K::Invalid, 0}, {201, K::Full, 1},     {232, K::Full, 32},      {233, K::Invalid, 0},
        {299, K::Invalid, 0}, {300, K::Rune, 0},     {301, K::Invalid, 0},    {-1, K::Invalid, 0},
    };
    for (const auto& c : cases) {
        auto option = decodeAztecOption(c.code);
        EXPECT_EQ(option.kind, c.kind) << c.code;
        EXPECT_EQ(option.value, c.value) << c.code;
    }
}

TEST(AztecPercentage, ExamplesAndBoundaries) {
    // 100 bits at 23 %: more than 100 * 323 / 154 = 209 bits, so compact 2 layers (240).
    EXPECT_EQ(aztecSizeForPercentage(100, 23), 2);
    // At 50 %: more than 350 bits, so compact 4 layers (456); 306 of compact 3 is not enough.
    EXPECT_EQ(aztecSizeForPercentage(100, 50), 4);
    // The capacity must exceed the need: 67 bits at 1 % need 67 * 301 / 198 = 101 -> compact 1 (102);
    // 68 bits need 103 -> compact 2.
    EXPECT_EQ(aztecSizeForPercentage(67, 1), 1);
    EXPECT_EQ(aztecSizeForPercentage(68, 1), 2);
    // The order is compact 1-4 then full 1-32: at 20 % the need is twice the bits. A need of 454 takes
    // compact 4 (456); a need of 456 passes over full 1 and 2 (126, 288) to full 3 (480).
    EXPECT_EQ(aztecSizeForPercentage(227, 20), 4);
    EXPECT_EQ(aztecSizeForPercentage(228, 20), 4 + 3);
    // 912 bits at 40 %: 912 * 340 / 120 = 2584 -> full 10 (2720).
    EXPECT_EQ(aztecSizeForPercentage(912, 40), 4 + 10);
}

TEST(AztecPercentage, NothingFitsOrBadPercent) {
    EXPECT_FALSE(aztecSizeForPercentage(100, 0));
    EXPECT_FALSE(aztecSizeForPercentage(100, 100));
    EXPECT_FALSE(aztecSizeForPercentage(10000, 50));       // needs 35000 bits
    EXPECT_FALSE(aztecSizeForPercentage(4000000000u, 99)); // no wrap-around into a small need
    EXPECT_EQ(aztecCapacityBits(1), 102u);
    EXPECT_EQ(aztecCapacityBits(36), 19968u);
    EXPECT_EQ(aztecCapacityBits(37), 0u);
    EXPECT_EQ(aztecSizeForPercentage(1, 99), 2); // 1 * 399 / 2 = 199 -> compact 2 (240)
}

// Bit counts worked out by hand from the mode tables of ISO/IEC 24778 clause 7 (5-bit codes, 4-bit digits).
TEST(AztecBits, ShortestEncodingLengths) {
    struct Case {
        std::string data;
        bool gs1;
        unsigned bits;
    };
    const Case cases[] = {
        {"", false, 0},
        {"HELLO", false, 25},                  // upper mode from the start
        {"hello", false, 30},                  // L/L, 5 letters
        {"12345", false, 25},                  // D/L, 5 digits of 4 bits
        {"A.", false, 14},                     // D/L and the digit-mode "." beat P/S "."
        {"A. B", false, 20},                   // P/S with the pair ". "
        {"aB", false, 20},                     // L/L a, U/S B
        {"@@", false, 15},                     // M/L, two mixed characters
        {"\r\n", false, 10},                   // P/S CR LF as one code
        {"\xFF", false, 18},                   // B/S, 5-bit length, one byte
        {std::string(64, '\xFF'), false, 533}, // B/S, 5 zero bits, 11-bit length, 64 bytes
        {std::string(40, '\xFF'), false, 340}, // two short runs (31 + 9) beat one long one (341)
        {"ABCDEFGHIJKLMNOPQRST", false, 100},
        {"[01]12", true, 33},      // D/L, P/S FLG(0), four digits
        {"[01]12[10]A", true, 50}, // AI 01 has a fixed length: no FNC1 before AI 10; U/S A
        {"[10]12[01]A", true, 62}, // AI 10 has not: P/S FLG(0) before AI 01
    };
    for (const auto& c : cases)
        EXPECT_EQ(aztecBitCount(c.data, c.gs1), c.bits) << c.data;
}

test::Decoded readBack(const Bitmap& modules) {
    return test::decodeBitmap(modules, 8, 3);
}

TEST(AztecEncode, LayerCountsGiveTheirSizesAndDecode) {
    const std::string data = "Aztec 24778 test";
    struct Case {
        int code;
        bool compact;
        int layers;
    };
    const Case cases[] = {{102, true, 2},  {103, true, 3},  {104, true, 4},  {201, false, 1},
                          {204, false, 4}, {205, false, 5}, {212, false, 12}};
    for (const auto& c : cases) {
        auto modules = encodeAztec(data, c.code, false);
        ASSERT_TRUE(modules) << c.code;
        EXPECT_EQ(modules->width(), aztecSide(c.compact, c.layers)) << c.code;
        EXPECT_EQ(modules->height(), modules->width());
        auto d = readBack(*modules);
        EXPECT_TRUE(d.ok) << c.code;
        EXPECT_EQ(d.text, data) << c.code;
        EXPECT_EQ(d.format, "Aztec");
    }
}

TEST(AztecEncode, TooFewLayersFail) {
    EXPECT_FALSE(encodeAztec(std::string(40, 'A'), 101, false));
    EXPECT_FALSE(encodeAztec("", 0, false));
}

TEST(AztecEncode, InvalidCodesFail) {
    for (int code : {100, 105, 150, 200, 233, 299, 301, 1000, -5})
        EXPECT_FALSE(encodeAztec("ABC", code, false)) << code;
}

// Twenty upper-case letters are a 100-bit stream: the percentage rule's two worked examples.
TEST(AztecEncode, PercentageRuleChoosesTheLayerCount) {
    const std::string data = "ABCDEFGHIJKLMNOPQRST";
    ASSERT_EQ(aztecBitCount(data), 100u);
    struct Case {
        int percent;
        int side;
    };
    for (const Case c :
         {Case{23, aztecSide(true, 2)}, Case{50, aztecSide(true, 4)}, Case{90, aztecSide(false, 9)}}) {
        auto modules = encodeAztec(data, c.percent, false);
        ASSERT_TRUE(modules) << c.percent;
        EXPECT_EQ(modules->width(), c.side) << c.percent;
        EXPECT_EQ(readBack(*modules).text, data) << c.percent;
    }
    // 90 %: 100 * 390 / 20 = 1950 -> full 9 (2300).
    // 98 % multiplies the need by 99: no symbol holds 300 bytes of digits at that rate.
    EXPECT_FALSE(encodeAztec(std::string(300, '7'), 98, false));
}

TEST(AztecEncode, AutomaticAndLongDataDecode) {
    for (const std::string& data :
         {std::string("Hello, World! 0123456789"), std::string(500, 'x') + "\x01\xE9z"}) {
        auto modules = encodeAztec(data, 0, false);
        ASSERT_TRUE(modules);
        auto d = readBack(*modules);
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(d.bytes, data);
    }
}

TEST(AztecEncode, Gs1DataDecodesWithoutTheBrackets) {
    auto modules = encodeAztec("[01]09501101530003[17]250101[10]ABC123", 0, true);
    ASSERT_TRUE(modules);
    auto d = readBack(*modules);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.text.substr(0, 26), "01095011015300031725010110");
    EXPECT_NE(d.text.find("ABC123"), std::string::npos);
    // Not GS1 data: refused in GS1 mode, encoded as text without it.
    EXPECT_FALSE(encodeAztec("plain text", 0, true));
    EXPECT_TRUE(encodeAztec("plain text", 0, false));
}

TEST(AztecEncode, GS1PercentageRuleCountsTheFnc1) {
    auto modules = encodeAztec("[01]09501101530003", 23, true);
    ASSERT_TRUE(modules);
    EXPECT_EQ(readBack(*modules).text, "0109501101530003");
}

TEST(AztecEncode, RunesIgnoreGs1) {
    auto rune = encodeAztec("255", 300, false);
    ASSERT_TRUE(rune);
    EXPECT_EQ(rune->width(), 11); // a rune is the 11 x 11 compact core
    EXPECT_EQ(rune->height(), 11);
    auto gs1 = encodeAztec("255", 300, true);
    ASSERT_TRUE(gs1);
    EXPECT_EQ(*gs1, *rune);
    auto zero = encodeAztec("0", 300, false);
    ASSERT_TRUE(zero);
    EXPECT_NE(*zero, *rune);
    EXPECT_FALSE(encodeAztec("256", 300, false));
}

TEST(AztecEncode, ErrorSymbolReadsBack) {
    Bitmap error = aztecErrorSymbol();
    ASSERT_FALSE(error.empty());
    EXPECT_EQ(readBack(error).text, "AZTEC ERROR");
}

} // namespace
