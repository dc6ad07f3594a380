// Data Matrix through libzint: the size table, sizes from rows and columns, shapes, rotation, read back by
// zxing.
#include <gtest/gtest.h>

#include <zint.h>

#include <memory>
#include <string>

#include "support/decode.h"
#include "symbols/zint/datamatrix.h"
#include "symbols/zint/zint_raster.h"

using namespace etiqora;

namespace {

test::Decoded readBack(const Bitmap& modules) {
    return test::decodeBitmap(modules, 4, 3);
}

// The library's own module matrix for the same request, read from its encoded rows: the raster we copy
// must show it the same way up and the same way round.
Bitmap libraryMatrix(int symbology, int option2, const std::string& data) {
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> s(ZBarcode_Create(), ZBarcode_Delete);
    s->symbology = symbology;
    s->option_2 = option2;
    EXPECT_EQ(ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(data.c_str()), 0), 0);
    Bitmap m(s->width, s->rows);
    for (int y = 0; y < s->rows; ++y)
        for (int x = 0; x < s->width; ++x)
            m.setPixel(x, y, (s->encoded_data[y][x / 8] >> (x % 8)) & 1);
    return m;
}

TEST(ZintRaster, RasterIsTheModuleMatrixTheRightWayRound) {
    for (auto [symbology, option2] :
         {std::pair{BARCODE_DATAMATRIX, 27}, std::pair{BARCODE_AZTEC, 0}, std::pair{BARCODE_AZRUNE, 0}}) {
        const std::string data = symbology == BARCODE_AZRUNE ? "123" : "orientation";
        auto raster = zintRender({symbology, option2, 0, false, 0}, data);
        ASSERT_TRUE(raster);
        EXPECT_EQ(*raster, libraryMatrix(symbology, option2, data)) << symbology;
    }
}

TEST(ZintRaster, DataEndsAtNul) {
    ZintRequest request{BARCODE_DATAMATRIX, 0, DM_SQUARE, false, 0};
    auto cut = zintRender(request, std::string_view("ABC\0DEF", 7));
    ASSERT_TRUE(cut);
    EXPECT_EQ(readBack(*cut).text, "ABC");
    EXPECT_FALSE(zintRender(request, std::string_view("\0DEF", 4)));
}

// Every size of the table is the one the library makes for its number.
TEST(DataMatrixSizes, TableMatchesTheLibrary) {
    ASSERT_EQ(dataMatrixSizes().size(), 48u);
    int dmre = 0;
    for (const auto& size : dataMatrixSizes()) {
        auto modules = zintRender({BARCODE_DATAMATRIX, size.number, 0, false, 0}, "1");
        ASSERT_TRUE(modules) << size.number;
        EXPECT_EQ(modules->width(), size.columns) << size.number;
        EXPECT_EQ(modules->height(), size.rows) << size.number;
        dmre += size.dmre;
        EXPECT_EQ(size.dmre, size.number >= 31) << size.number;
    }
    EXPECT_EQ(dmre, 18);
}

TEST(DataMatrixSizes, NumberFromRowsAndColumns) {
    using S = DataMatrixShape;
    struct Case {
        int rows, columns;
        S shape;
        std::optional<int> number;
    };
    const Case cases[] = {
        {0, 0, S::Square, 0},       {0, 0, S::Dmre, 0},
        {12, 12, S::Square, 2},     {144, 144, S::Rectangle, 24},
        {14, 12, S::Square, {}},    {14, 12, S::Rectangle, {}}, // no 14 x 12 size at all
        {8, 18, S::Rectangle, 25},  {18, 8, S::Rectangle, {}},  // rows first: 18 x 8 does not exist
        {16, 64, S::Rectangle, {}}, {16, 64, S::Square, {}},
        {16, 64, S::Dmre, 39},      {0, 20, S::Square, 6},
        {18, 0, S::Rectangle, 5},                         // one side given: the square size
        {8, 0, S::Rectangle, {}},   {0, 11, S::Dmre, {}}, // no square size of that side
        {255, 255, S::Dmre, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dataMatrixSizeNumber({c.rows, c.columns, c.shape, 0}), c.number)
            << c.rows << "x" << c.columns;
}

TEST(DataMatrixSizes, SquareOnlyWithDifferentSidesIsRefusedUnencoded) {
    using S = DataMatrixShape;
    EXPECT_TRUE(dataMatrixRefusedUnencoded({14, 12, S::Square, 0}));
    EXPECT_TRUE(dataMatrixRefusedUnencoded({8, 18, S::Square, 0}));
    EXPECT_FALSE(dataMatrixRefusedUnencoded({8, 18, S::Rectangle, 0}));
    EXPECT_FALSE(dataMatrixRefusedUnencoded({12, 12, S::Square, 0}));
    EXPECT_FALSE(dataMatrixRefusedUnencoded({0, 12, S::Square, 0}));
}

TEST(DataMatrixEncode, AutomaticSizesFollowTheShapeOption) {
    const std::string data = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    auto square = encodeDataMatrix(data, {0, 0, DataMatrixShape::Square, 0});
    ASSERT_TRUE(square);
    EXPECT_EQ(square->width(), square->height());
    EXPECT_EQ(readBack(*square).text, data);

    // 28 digits are 14 codewords: the 12 x 26 rectangle (16 codewords) is smaller than the 18 x 18 square.
    const std::string digits(28, '5');
    auto rectangle = encodeDataMatrix(digits, {0, 0, DataMatrixShape::Rectangle, 0});
    ASSERT_TRUE(rectangle);
    EXPECT_EQ(rectangle->width(), 26);
    EXPECT_EQ(rectangle->height(), 12);
    EXPECT_EQ(readBack(*rectangle).text, digits);
    auto squareDigits = encodeDataMatrix(digits, {0, 0, DataMatrixShape::Square, 0});
    ASSERT_TRUE(squareDigits);
    EXPECT_EQ(squareDigits->width(), 18);

    // The same data with DMRE allowed is never in a larger symbol than without.
    auto dmre = encodeDataMatrix(data, {0, 0, DataMatrixShape::Dmre, 0});
    ASSERT_TRUE(dmre);
    EXPECT_LE(dmre->width() * dmre->height(), square->width() * square->height());
}

TEST(DataMatrixEncode, GivenSizes) {
    struct Case {
        int rows, columns;
        DataMatrixShape shape;
    };
    for (const Case c : {Case{8, 18, DataMatrixShape::Rectangle}, Case{16, 48, DataMatrixShape::Rectangle},
                         Case{22, 22, DataMatrixShape::Square}, Case{0, 32, DataMatrixShape::Square},
                         Case{16, 64, DataMatrixShape::Dmre}, Case{24, 48, DataMatrixShape::Dmre}}) {
        auto modules = encodeDataMatrix("DM 123", {c.rows, c.columns, c.shape, 0});
        ASSERT_TRUE(modules) << c.rows << "x" << c.columns;
        EXPECT_EQ(modules->width(), c.columns) << c.rows << "x" << c.columns;
        EXPECT_EQ(modules->height(), c.rows ? c.rows : c.columns) << c.rows << "x" << c.columns;
        auto d = readBack(*modules);
        EXPECT_TRUE(d.ok) << c.rows << "x" << c.columns;
        EXPECT_EQ(d.text, "DM 123");
    }
}

TEST(DataMatrixEncode, RefusedSizes) {
    // A DMRE size without the DMRE option, a size that does not exist, data too long for the size.
    EXPECT_FALSE(encodeDataMatrix("DM", {16, 64, DataMatrixShape::Rectangle, 0}));
    EXPECT_FALSE(encodeDataMatrix("DM", {13, 13, DataMatrixShape::Square, 0}));
    EXPECT_FALSE(encodeDataMatrix(std::string(20, 'x'), {10, 10, DataMatrixShape::Square, 0}));
    EXPECT_FALSE(encodeDataMatrix("", {0, 0, DataMatrixShape::Square, 0}));
}

TEST(DataMatrixEncode, RotationTurnsTheSymbolClockwise) {
    const std::string data = "Rotation";
    auto upright = encodeDataMatrix(data, {12, 26, DataMatrixShape::Rectangle, 0});
    ASSERT_TRUE(upright);
    for (int turns = 1; turns < 4; ++turns) {
        auto turned = encodeDataMatrix(data, {12, 26, DataMatrixShape::Rectangle, turns});
        ASSERT_TRUE(turned);
        EXPECT_EQ(*turned, upright->rotated(turns)) << turns;
        EXPECT_EQ(readBack(*turned).text, data) << turns;
    }
}

TEST(DataMatrixEncode, ErrorSymbolReadsBack) {
    for (int turns = 0; turns < 4; ++turns) {
        Bitmap error = dataMatrixErrorSymbol(turns);
        ASSERT_FALSE(error.empty());
        EXPECT_EQ(error.width(), error.height());
        EXPECT_EQ(readBack(error).text, "DataMatrix Error!!!");
    }
}

} // namespace
