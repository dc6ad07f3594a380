// PDF417 symbol building: error-correction level and codewords, fitting into the box, rows and errors.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "symbols/pdf417/pdf417_encoder.h"
#include "symbols/pdf417/pdf417_error_correction.h"
#include "symbols/pdf417/pdf417_fitting.h"
#include "symbols/pdf417/pdf417_patterns.h"

namespace etiqora {
namespace {

TEST(Pdf417ErrorCorrection, AutomaticLevelByCodewordCount) {
    const std::pair<int, int> cases[] = {{1, 1},   {31, 1},  {32, 2},  {63, 2},  {64, 3},  {127, 3},
                                         {128, 4}, {255, 4}, {256, 5}, {511, 5}, {512, 6}, {900, 6}};
    for (auto [count, level] : cases)
        EXPECT_EQ(pdf417AutoEcLevel(count), level) << count;
    EXPECT_EQ(pdf417EcCodewords(0), 2);
    EXPECT_EQ(pdf417EcCodewords(8), 512);
}

TEST(Pdf417ErrorCorrection, ErrorSymbolCodewords) {
    std::vector<std::uint16_t> cw = {4, 137, 524, 539, 0, 0};
    writePdf417ErrorCorrection(cw, 4, 0);
    EXPECT_EQ(cw[4], 535);
    EXPECT_EQ(cw[5], 771);
}

// A valid codeword sequence, read as a polynomial (first codeword highest), vanishes at 3^1 .. 3^k
// (ISO/IEC 15438, Annex F): checked for every level on random data.
TEST(Pdf417ErrorCorrection, CodewordsVanishAtTheGeneratorRoots) {
    std::mt19937 gen(929);
    for (int level = 0; level <= 8; ++level) {
        const int k = pdf417EcCodewords(level);
        const int dataCount = 1 + static_cast<int>(gen() % (928 - k));
        std::vector<std::uint16_t> cw(static_cast<std::size_t>(dataCount + k));
        for (int i = 0; i < dataCount; ++i)
            cw[i] = static_cast<std::uint16_t>(gen() % 929);
        writePdf417ErrorCorrection(cw, dataCount, level);
        std::uint64_t root = 1;
        for (int j = 1; j <= k; ++j) {
            root = root * 3 % 929;
            std::uint64_t value = 0;
            for (std::uint16_t c : cw)
                value = (value * root + c) % 929;
            ASSERT_EQ(value, 0u) << "level " << level << " root 3^" << j;
        }
    }
}

struct FitCase {
    int total, maxWidth, maxHeight, moduleWidth, moduleHeight, maxColumns, maxRows;
    bool fits;
    int rows, dataColumns, drawnWidth, drawnHeight;
};

Pdf417Options optionsOf(const FitCase& c) {
    Pdf417Options o;
    o.maxWidth = c.maxWidth;
    o.maxHeight = c.maxHeight;
    o.moduleWidth = c.moduleWidth;
    o.moduleHeight = c.moduleHeight;
    o.maxColumns = c.maxColumns;
    o.maxRows = c.maxRows;
    return o;
}

// Expected shapes traced step by step through the two fitting stages.
TEST(Pdf417Fitting, ShapesOfTracedCases) {
    const FitCase cases[] = {
        // The default box: no column at 6 dots, so the height drops while it is 4 x the width, then
        // the width, down to 2 x 8 dots with one data column.
        {8, 170, 64, 6, 24, 16, 30, true, 8, 1, 2, 8},
        {9, 170, 64, 6, 24, 16, 30, true, 9, 1, 2, 7},
        {12, 170, 72, 6, 24, 16, 30, true, 12, 1, 2, 6},
        // Shrinking stops at 3-dot modules; the drawn height stretches towards the box (150 / 4 rows).
        {12, 400, 150, 8, 40, 34, 90, true, 4, 3, 3, 37},
        {30, 500, 120, 8, 60, 34, 90, true, 6, 5, 3, 20},
        // Preferred modules fit; the shape shrinks towards the square box.
        {50, 600, 600, 2, 6, 34, 90, true, 25, 2, 2, 6},
        {40, 400, 200, 3, 10, 34, 90, true, 14, 3, 3, 10},
        // A flat box: rows stop at 3 and the columns shrink instead.
        {20, 600, 100, 2, 20, 34, 90, true, 3, 7, 2, 20},
        {30, 300, 600, 2, 4, 34, 90, true, 30, 1, 2, 4},
        // Too big for the box even at 2 x 6 dots, or for the row limit at one column.
        {100, 300, 120, 6, 30, 34, 90, false, 0, 0, 0, 0},
        {120, 170, 1000, 2, 24, 16, 90, false, 0, 0, 0, 0},
        // A flat wide box with small data: the smaller-module stage needs only one row of 13 columns,
        // and fewer than three rows is a failure rather than a narrower symbol.
        {8, 600, 60, 2, 24, 34, 90, false, 0, 0, 0, 0},
        // 925 codewords would take 85 rows of 11 columns, 935 codewords: more than a symbol may hold.
        {925, 600, 1500, 2, 6, 34, 90, false, 0, 0, 0, 0},
        {920, 600, 1500, 2, 6, 34, 90, true, 84, 11, 2, 6},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "total " << c.total << " box " << c.maxWidth << "x" << c.maxHeight);
        const Pdf417Fit f = fitPdf417(c.total, optionsOf(c));
        ASSERT_EQ(f.fits, c.fits);
        if (!c.fits) continue;
        EXPECT_EQ(f.rows, c.rows);
        EXPECT_EQ(f.dataColumns, c.dataColumns);
        EXPECT_EQ(f.moduleWidth, c.drawnWidth);
        EXPECT_EQ(f.moduleHeight, c.drawnHeight);
    }
}

// Whatever the box, a shape that fits holds the codewords, respects the limits and stays in the box.
TEST(Pdf417Fitting, FittedShapesHoldTheDataAndStayInTheBox) {
    std::mt19937 gen(15438);
    int fitted = 0;
    for (int i = 0; i < 3000; ++i) {
        Pdf417Options o;
        o.maxWidth = static_cast<int>(gen() % 608);
        o.maxHeight = static_cast<int>(gen() % 1540);
        o.moduleWidth = 2 + static_cast<int>(gen() % 7);
        o.moduleHeight = 4 + static_cast<int>(gen() % 96);
        o.maxColumns = 5 + static_cast<int>(gen() % 30);
        o.maxRows = 3 + static_cast<int>(gen() % 88);
        const int total = 3 + static_cast<int>(gen() % 926);
        const Pdf417Fit f = fitPdf417(total, o);
        if (!f.fits) continue;
        ++fitted;
        SCOPED_TRACE(i);
        ASSERT_GE(f.rows * f.dataColumns, total);
        ASSERT_LE(f.rows * f.dataColumns, 928);
        ASSERT_GE(f.rows, 3);
        ASSERT_LE(f.rows, o.maxRows);
        ASSERT_GE(f.dataColumns, 1);
        ASSERT_LE(f.dataColumns, 30);
        ASSERT_GE(f.moduleWidth, 2);
        ASSERT_LE(f.moduleWidth, o.moduleWidth);
        ASSERT_LE(f.moduleHeight, o.moduleHeight);
        ASSERT_LE(17 * f.moduleWidth * (f.dataColumns + 4), o.maxWidth);
        ASSERT_LE(f.rows * f.moduleHeight, o.maxHeight);
    }
    EXPECT_GT(fitted, 300);
}

Pdf417Options bigBox() {
    Pdf417Options o;
    o.maxWidth = 600;
    o.maxHeight = 1500;
    o.moduleWidth = 2;
    o.moduleHeight = 6;
    o.maxColumns = 34;
    o.maxRows = 90;
    return o;
}

TEST(Pdf417Encoder, PaddingLengthDescriptorAndLevel) {
    Pdf417Options o = bigBox();
    o.ecLevel = 2;
    const Pdf417Symbol s = encodePdf417("ABCD", o); // 1 + 2 codewords, 8 for error correction
    ASSERT_FALSE(s.isError());
    EXPECT_EQ(s.ecLevel, 2);
    const int capacity = s.rows * s.dataColumns;
    ASSERT_EQ(static_cast<int>(s.codewords.size()), capacity);
    EXPECT_EQ(s.codewords[0], capacity - 8);
    EXPECT_EQ(s.codewords[1], 1);
    EXPECT_EQ(s.codewords[2], 63);
    for (int i = 3; i < capacity - 8; ++i)
        EXPECT_EQ(s.codewords[i], 900) << i;
}

TEST(Pdf417Encoder, EmptyDataIsAPaddedSymbol) {
    const Pdf417Symbol s = encodePdf417("", bigBox());
    ASSERT_FALSE(s.isError());
    EXPECT_EQ(s.ecLevel, 1);
    EXPECT_EQ(s.codewords[0], s.rows * s.dataColumns - 4);
}

// Every row: start pattern, row indicators and data in the cluster of the row (ISO/IEC 15438, 5.3.1:
// cluster = (b1 - b2 + b3 - b4 + 9) mod 9 over the four bar widths), stop pattern.
TEST(Pdf417Encoder, RowsAreBuiltFromTheRightClusters) {
    Pdf417Options o = bigBox();
    o.maxWidth = 400;
    const Pdf417Symbol s = encodePdf417("Cluster check 0123456789 with some text to fill rows", o);
    ASSERT_FALSE(s.isError());
    const int width = s.modulesPerRow();
    ASSERT_EQ(width, 17 * (s.dataColumns + 4) + 1);
    for (int row = 0; row < s.rows; ++row) {
        std::string bits;
        for (int c = 0; c < width; ++c)
            bits += s.module(row, c) ? '1' : '0';
        EXPECT_EQ(bits.substr(0, 17), "11111111010101000");
        EXPECT_EQ(bits.substr(width - 18), "111111101000101001");
        for (int col = 0; col < s.dataColumns + 2; ++col) {
            const std::string cw = bits.substr(17 + 17 * col, 17);
            std::vector<int> runs;
            for (std::size_t i = 0; i < cw.size();) {
                std::size_t j = i;
                while (j < cw.size() && cw[j] == cw[i])
                    ++j;
                runs.push_back(static_cast<int>(j - i));
                i = j;
            }
            ASSERT_EQ(runs.size(), 8u) << "row " << row << " column " << col;
            ASSERT_EQ(cw[0], '1');
            EXPECT_EQ((runs[0] - runs[2] + runs[4] - runs[6] + 9) % 9, 3 * (row % 3));
        }
    }
}

TEST(Pdf417Encoder, RowIndicatorValues) {
    // 10 rows, 4 columns, level 3: (rows - 1) / 3 = 3, 3 * level + (rows - 1) % 3 = 9, columns - 1 = 3.
    EXPECT_EQ(pdf417LeftIndicator(0, 10, 4, 3), 3);
    EXPECT_EQ(pdf417RightIndicator(0, 10, 4, 3), 3);
    EXPECT_EQ(pdf417LeftIndicator(1, 10, 4, 3), 9);
    EXPECT_EQ(pdf417RightIndicator(1, 10, 4, 3), 3);
    EXPECT_EQ(pdf417LeftIndicator(2, 10, 4, 3), 3);
    EXPECT_EQ(pdf417RightIndicator(2, 10, 4, 3), 9);
    EXPECT_EQ(pdf417LeftIndicator(7, 10, 4, 3), 69);
    EXPECT_EQ(pdf417RightIndicator(8, 10, 4, 3), 69);
}

TEST(Pdf417Encoder, ErrorSymbolIsFixed) {
    const Pdf417Symbol s = pdf417ErrorSymbol(Pdf417Failure::DoesNotFit);
    EXPECT_EQ(s.rows, 6);
    EXPECT_EQ(s.dataColumns, 1);
    EXPECT_EQ(s.ecLevel, 0);
    EXPECT_EQ(s.moduleWidth, 2);
    EXPECT_EQ(s.moduleHeight, 8);
    EXPECT_EQ(s.codewords, (std::vector<std::uint16_t>{4, 137, 524, 539, 535, 771}));
    EXPECT_EQ(static_cast<int>(s.modules.size()), 6 * (17 * 5 + 1));
}

struct FailureCase {
    const char* name;
    std::string data;
    Pdf417Options options;
    Pdf417Failure failure;
};

Pdf417Options with(void (*change)(Pdf417Options&)) {
    Pdf417Options o = bigBox();
    change(o);
    return o;
}

TEST(Pdf417Encoder, FailuresGiveTheErrorSymbol) {
    const FailureCase cases[] = {
        // 5 columns and 3 rows hold 3 codewords: length descriptor and level 0 alone.
        {"ThreeCodewordsFit", "",
         with([](Pdf417Options& o) { o.maxColumns = 5, o.maxRows = 3, o.ecLevel = 0; }), Pdf417Failure::None},
        {"FourDoNot", "A", with([](Pdf417Options& o) { o.maxColumns = 5, o.maxRows = 3, o.ecLevel = 0; }),
         Pdf417Failure::TooManyCodewords},
        {"AutoLevelNeedsFive", "", with([](Pdf417Options& o) { o.maxColumns = 5, o.maxRows = 3; }),
         Pdf417Failure::TooManyCodewords},
        // 1700 bytes are 1418 codewords, over 928.
        {"OverNineHundredTwentyEight", std::string(1700, '\xab'), bigBox(), Pdf417Failure::TooManyCodewords},
        // 860 lower-case letters are 432 codewords with the length; level 8 adds 512.
        {"LevelEightTooBig", std::string(860, 'x'), with([](Pdf417Options& o) { o.ecLevel = 8; }),
         Pdf417Failure::TooManyCodewords},
        {"HugeInput", std::string(100000, '7'), bigBox(), Pdf417Failure::TooManyCodewords},
        {"BoxTooSmall", std::string(200, 'A'),
         with([](Pdf417Options& o) { o.maxWidth = 170, o.maxHeight = 64; }), Pdf417Failure::DoesNotFit},
        {"ZeroBox", "A", with([](Pdf417Options& o) { o.maxWidth = 0, o.maxHeight = 0; }),
         Pdf417Failure::DoesNotFit},
        {"ModuleHeightZero", "A", with([](Pdf417Options& o) { o.moduleHeight = 0; }),
         Pdf417Failure::BadOptions},
        {"ModuleWidthOne", "A", with([](Pdf417Options& o) { o.moduleWidth = 1; }), Pdf417Failure::BadOptions},
        {"RowsOver90", "A", with([](Pdf417Options& o) { o.maxRows = 91; }), Pdf417Failure::BadOptions},
        {"ColumnsUnder5", "A", with([](Pdf417Options& o) { o.maxColumns = 4; }), Pdf417Failure::BadOptions},
        {"LevelNine", "A", with([](Pdf417Options& o) { o.ecLevel = 9; }), Pdf417Failure::BadOptions},
        {"WidthOverRange", "A", with([](Pdf417Options& o) { o.maxWidth = 65535; }),
         Pdf417Failure::BadOptions},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Pdf417Symbol s = encodePdf417(c.data, c.options);
        EXPECT_EQ(s.failure, c.failure);
        if (c.failure != Pdf417Failure::None) {
            EXPECT_EQ(s.codewords, pdf417ErrorSymbol(c.failure).codewords);
            EXPECT_EQ(s.modules, pdf417ErrorSymbol(c.failure).modules);
        }
    }
}

} // namespace
} // namespace etiqora
