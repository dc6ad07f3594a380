// Bar patterns checked against libzint and the published symbology tables, for every symbology and
// for the parts zxing-cpp cannot read (add-ons, MSI, Plessey, POSTNET, PLANET, Japan Post).
#include <gtest/gtest.h>

#include <cstring>

#include "linear_test_util.h"
#include "symbols/linear/check_digits.h"
#include "zint_reference.h"

namespace etiqora {
namespace {

using test::elements;
using test::narrowWide;

std::vector<int> runElements(const BarRun& run) {
    auto w = run.elementWidths();
    if (!run.empty() && run.at(run.size() - 1) == BarKind::Space) w.pop_back();
    return w;
}

struct TwoWidthCase {
    int type;
    const char* data;
    int symbology;
    const char* zintData;
    int option2;
};

// Code 39, Codabar and the 2 of 5 family: same sequence of narrow and wide elements as libzint.
TEST(LinearPatterns, TwoWidthSymbologiesMatchLibzint) {
    const TwoWidthCase cases[] = {
        {0, "CODE 39", BARCODE_CODE39, "CODE 39", 0},
        {1, "CODE39", BARCODE_CODE39, "CODE39", 1},
        {1, "a!", BARCODE_EXCODE39, "a!", 1},
        {0, "a~!", BARCODE_EXCODE39, "a~!", 0},
        {4, "A123456B", BARCODE_CODABAR, "A123456B", 0},
        {4, "D-$:/.+C", BARCODE_CODABAR, "D-$:/.+C", 0},
        {16, "12345", BARCODE_C25INTER, "12345", 0},
        {16, "9876543210", BARCODE_C25INTER, "9876543210", 0},
        {14, "1234567", BARCODE_C25INTER, "1234567", 1},
        {13, "2134807501640", BARCODE_DPLEIT, "2134807501640", 0},
        {13, "56310243031", BARCODE_DPIDENT, "56310243031", 0},
    };
    for (const auto& c : cases) {
        LinearSymbol s = encodeLinear(c.type, c.data, 2, 5);
        auto z = test::zintEncode(c.symbology, c.zintData, c.option2);
        ASSERT_LT(z.rc, ZINT_ERROR) << c.data;
        EXPECT_EQ(narrowWide(runElements(s.bars)), narrowWide(elements(z.rows[0])))
            << c.type << " " << c.data;
        // Wide elements are exactly `wide` dots, narrow ones `narrow` dots.
        for (int w : runElements(s.bars)) EXPECT_TRUE(w == 2 || w == 5) << c.type;
    }
}

struct ModuleCase {
    int type;
    const char* data;
    int symbology;
    const char* zintData;
};

// Code 93 and EAN/UPC are module-exact: the same modules as libzint, at any module width.
TEST(LinearPatterns, ModuleSymbologiesMatchLibzint) {
    const ModuleCase cases[] = {
        {2, "CODE 93", BARCODE_CODE93, "CODE 93"},
        {2, "TEST93-$/+%. ", BARCODE_CODE93, "TEST93-$/+%. "},
        {5, "9638507", BARCODE_EANX, "9638507"},
        {8, "400638133393", BARCODE_EANX, "400638133393"},
        {8, "012345678901", BARCODE_EANX, "012345678901"},
        {20, "03600029145", BARCODE_UPCA, "03600029145"},
        {23, "123456", BARCODE_UPCE, "123456"},
        {23, "654321", BARCODE_UPCE, "654321"},
    };
    for (const auto& c : cases) {
        for (int narrow : {1, 3}) {
            LinearSymbol s = encodeLinear(c.type, c.data, narrow, 2 * narrow);
            auto z = test::zintEncode(c.symbology, c.zintData);
            ASSERT_LT(z.rc, ZINT_ERROR) << c.data;
            std::string ours = test::moduleBits(s.bars, narrow);
            EXPECT_EQ(ours, z.rows[0].substr(0, ours.size())) << c.type << " " << c.data;
            EXPECT_EQ(static_cast<int>(ours.size()) * narrow, s.bars.size());
        }
    }
    // The shift characters, typed as "\", "]", "^" and "_", are the Code 93 values 43..46: the
    // patterns libzint draws for the Full ASCII pair of "!" (shift "/" then "A").
    LinearSymbol shifts = encodeLinear(2, "^A", 1, 2);
    auto z = test::zintEncode(BARCODE_CODE93, "!");
    ASSERT_LT(z.rc, ZINT_ERROR);
    EXPECT_EQ(test::moduleBits(shifts.bars, 1).substr(0, 27), z.rows[0].substr(0, 27));
}

// Add-ons (GS1 General Specifications 5.2.3.4): start 1011, separators 01, parity by value mod 4
// or by the 5-digit checksum; compared with the add-on libzint appends.
TEST(LinearPatterns, AddOnsMatchLibzint) {
    const struct {
        int type;
        const char* data;
        const char* zintData;
        int symbology;
    } cases[] = {
        {9, "40063813339312", "400638133393+12", BARCODE_EANX},
        {9, "40063813339399", "400638133393+99", BARCODE_EANX},
        {10, "40063813339352495", "400638133393+52495", BARCODE_EANX},
        {6, "963850786", "9638507+86", BARCODE_EANX},
        {21, "0360002914501", "03600029145+01", BARCODE_UPCA},
        {25, "12345690000", "123456+90000", BARCODE_UPCE},
    };
    for (const auto& c : cases) {
        LinearSymbol s = encodeLinear(c.type, c.data, 1, 2);
        ASSERT_FALSE(s.invalid) << c.data;
        auto z = test::zintEncode(c.symbology, c.zintData);
        ASSERT_LT(z.rc, ZINT_ERROR) << c.zintData;
        std::string ours = test::moduleBits(s.addOn, 1);
        ASSERT_EQ(ours.size(), s.addOnDigits == 2 ? 20u : 47u);
        const std::string& row = z.rows[0];
        EXPECT_EQ(ours, row.substr(row.size() - ours.size())) << c.zintData;
    }
    // Published example: add-on 52495 has checksum 3 x (5 + 4 + 5) + 9 x (2 + 9) = 141, parity set 1
    // (BABAA): after the start 1011 its first digit 5 is drawn from set B, 0111001.
    LinearSymbol s = encodeLinear(10, "40063813339352495", 1, 2);
    EXPECT_EQ(test::moduleBits(s.addOn, 1).substr(0, 11), "1011" "0111001");
}

// MSI: a start bit 1, each digit's four bits from the most significant, the modulo-10 check digit,
// a stop bit 0 and a final bar; every bit is a 4-module cell (1: bar 2, space 2; 0: bar 1, space 3).
TEST(LinearPatterns, MsiCells) {
    LinearSymbol s = encodeLinear(17, "1", 1, 2);
    // "1": start 1, digit 0001, check digit 8 (1 doubled is 2, 10 - 2) = 1000, stop 0, bar.
    EXPECT_EQ(test::moduleWidths(s.bars, 1), "22" "13131322" "22131313" "13" "1");
    EXPECT_EQ(s.text, "18");
    LinearSymbol wide = encodeLinear(17, "1", 3, 6);
    EXPECT_EQ(test::moduleWidths(wide.bars, 3), "221313132222131313131");

    // The bit sequence equals libzint's MSI with modulo-10 check, whose cells are 3 modules.
    for (const char* data : {"1234567", "80523", "0"}) {
        LinearSymbol m = encodeLinear(17, data, 1, 2);
        std::string ourBits;
        auto w = m.bars.elementWidths();
        for (std::size_t i = 0; i + 1 < w.size(); i += 2) ourBits += w[i] == 2 ? '1' : '0';
        auto z = test::zintEncode(BARCODE_MSI_PLESSEY, data, 1);
        ASSERT_LT(z.rc, ZINT_ERROR);
        auto zw = elements(z.rows[0] + "0");
        std::string zintBits;
        for (std::size_t i = 0; i + 1 < zw.size(); i += 2) zintBits += zw[i] > zw[i + 1] ? '1' : '0';
        EXPECT_EQ(ourBits, zintBits) << data;
    }
    EXPECT_EQ(encodeLinear(17, "1234567", 1, 2).text, "12345674");
}

// Plessey: start 0xB and each digit least significant bit first, then a 4-module bar and the closing
// cells 0, 0, 1, 1 drawn space first; no check character.
TEST(LinearPatterns, PlesseyCells) {
    LinearSymbol s = encodeLinear(31, "1", 1, 2);
    EXPECT_EQ(test::moduleWidths(s.bars, 1), "22221322" "22131313" "4" "31312222");
    EXPECT_EQ(s.text, "1");
    // The data bits agree with libzint's Plessey (which adds its CRC after them).
    for (const char* data : {"1234", "9087"}) {
        LinearSymbol p = encodeLinear(31, data, 1, 2);
        auto w = p.bars.elementWidths();
        std::string ourBits;
        for (std::size_t i = 0; i < (4 + 4 * std::strlen(data)) * 2; i += 2) ourBits += w[i] == 2 ? '1' : '0';
        auto z = test::zintEncode(BARCODE_PLESSEY, data);
        ASSERT_LT(z.rc, ZINT_ERROR);
        auto zw = elements(z.rows[0]);
        std::string zintBits;
        for (std::size_t i = 0; i < ourBits.size() * 2; i += 2) zintBits += zw[i] > zw[i + 1] ? '1' : '0';
        EXPECT_EQ(ourBits, zintBits) << data;
    }
}

// Reads a postal run as one letter per bar: F full, H half (POSTNET), A ascender, D descender,
// T tracker (Japan Post).
std::string postalBars(const BarRun& run) {
    std::string s;
    for (int i = 0; i < run.size(); ++i) {
        if (run.at(i) == BarKind::Space || (i > 0 && run.at(i - 1) == run.at(i))) continue;
        switch (run.at(i)) {
        case BarKind::Bar: s += 'F'; break;
        case BarKind::PostalHalf: s += 'H'; break;
        case BarKind::JapanUpper: s += 'A'; break;
        case BarKind::JapanLower: s += 'D'; break;
        case BarKind::JapanShort: s += 'T'; break;
        default: s += '?'; break;
        }
    }
    return s;
}

std::string zintPostalBars(const test::ZintRows& z) {
    std::string s;
    int rows = static_cast<int>(z.rows.size());
    for (int c = 0; c < z.width; ++c) {
        bool top = z.rows[0][c] == '1', bottom = z.rows[rows - 1][c] == '1', mid = z.rows[rows / 2][c] == '1';
        if (!top && !bottom && !mid) continue;
        if (rows == 2) {
            s += top ? 'F' : 'H';
        } else {
            s += top && bottom ? 'F' : top ? 'A' : bottom ? 'D' : 'T';
        }
    }
    return s;
}

TEST(LinearPatterns, PostalCodesMatchLibzint) {
    const struct {
        int type;
        const char* data;
        int symbology;
    } cases[] = {
        {18, "12345", BARCODE_POSTNET},
        {18, "123456789", BARCODE_POSTNET},
        {18, "12345678901", BARCODE_POSTNET},
        {29, "123456789012", BARCODE_PLANET},
        {29, "12345678901234", BARCODE_PLANET},
        {32, "15400233-16-4-205", BARCODE_JAPANPOST},
        {32, "350110622-1A308-53", BARCODE_JAPANPOST},
        {32, "TOKYO-1", BARCODE_JAPANPOST},
    };
    for (const auto& c : cases) {
        LinearSymbol s = encodeLinear(c.type, c.data, 2, 4);
        EXPECT_FALSE(s.invalid) << c.data;
        auto z = test::zintEncode(c.symbology, c.data);
        ASSERT_LT(z.rc, ZINT_ERROR) << c.data;
        EXPECT_EQ(postalBars(s.bars), zintPostalBars(z)) << c.data;
    }
}

// USPS-B-3200: POSTNET 12345 (check digit 5) bar by bar, and PLANET as its inverse.
TEST(LinearPatterns, PostnetGeometry) {
    LinearSymbol s = encodeLinear(18, "12345", 3, 6);
    EXPECT_EQ(postalBars(s.bars), "F" "HHHFF" "HHFHF" "HHFFH" "HFHHF" "HFHFH" "HFHFH" "F");
    EXPECT_EQ(s.fixedHeight, 24);
    EXPECT_FALSE(s.hasText);
    // Bars 4 dots wide at a 10-dot pitch whatever the narrow width.
    auto w = s.bars.elementWidths();
    for (std::size_t i = 0; i < w.size(); ++i) EXPECT_EQ(w[i], i % 2 == 0 ? 4 : 6) << i;
    LinearSymbol p = encodeLinear(29, "123456789012", 1, 2);
    EXPECT_EQ(postalBars(p.bars).substr(0, 11), "F" "FFFHH" "FFHFH");
}

TEST(LinearPatterns, JapanPostGeometry) {
    LinearSymbol s = encodeLinear(32, "1", 1, 2);
    // Start 13, "1" = 114, nineteen CC4 pads = 432, check, stop 31; 67 bars at an 8-dot pitch.
    std::string bars = postalBars(s.bars);
    ASSERT_EQ(bars.size(), 67u);
    EXPECT_EQ(bars.substr(0, 5), "FD" "FFT");
    EXPECT_EQ(bars.substr(5, 3), "TDA");
    EXPECT_EQ(bars.substr(65), "DF");
    EXPECT_EQ(s.bars.size(), 8 * 67);
    EXPECT_EQ(s.fixedHeight, 36);
    // Check: 1 + 19 x 14 = 267; 267 mod 19 = 1; 19 - 1 = 18 -> CC8 = 111.
    EXPECT_EQ(bars.substr(62, 3), "FFF");
    // Letters take two positions: A -> CC1 0, K -> CC2 0, Z -> CC3 5.
    EXPECT_EQ(postalBars(encodeLinear(32, "A", 1, 2).bars).substr(2, 6), "DAT" "FTT");
}

} // namespace
} // namespace etiqora
