// Data Matrix size table (libzint's numbering) and the mapping of a figure's options onto the library.
#include "symbols/zint/datamatrix.h"

#include <zint.h>

#include <array>

#include "symbols/zint/zint_raster.h"

namespace etiqora {

namespace {

// ISO/IEC 16022 Table 7 (square and rectangular) and ISO/IEC 21471 (DMRE), rows x columns, numbered as
// libzint numbers them for option 2.
constexpr std::array<DataMatrixSize, 48> sizes = {{
    {1, 10, 10, false},    {2, 12, 12, false},    {3, 14, 14, false},    {4, 16, 16, false},
    {5, 18, 18, false},    {6, 20, 20, false},    {7, 22, 22, false},    {8, 24, 24, false},
    {9, 26, 26, false},    {10, 32, 32, false},   {11, 36, 36, false},   {12, 40, 40, false},
    {13, 44, 44, false},   {14, 48, 48, false},   {15, 52, 52, false},   {16, 64, 64, false},
    {17, 72, 72, false},   {18, 80, 80, false},   {19, 88, 88, false},   {20, 96, 96, false},
    {21, 104, 104, false}, {22, 120, 120, false}, {23, 132, 132, false}, {24, 144, 144, false},
    {25, 8, 18, false},    {26, 8, 32, false},    {27, 12, 26, false},   {28, 12, 36, false},
    {29, 16, 36, false},   {30, 16, 48, false},   {31, 8, 48, true},     {32, 8, 64, true},
    {33, 8, 80, true},     {34, 8, 96, true},     {35, 8, 120, true},    {36, 8, 144, true},
    {37, 12, 64, true},    {38, 12, 88, true},    {39, 16, 64, true},    {40, 20, 36, true},
    {41, 20, 44, true},    {42, 20, 64, true},    {43, 22, 48, true},    {44, 24, 48, true},
    {45, 24, 64, true},    {46, 26, 40, true},    {47, 26, 48, true},    {48, 26, 64, true},
}};

const DataMatrixSize* findSize(int rows, int columns) {
    for (const auto& s : sizes)
        if (s.rows == rows && s.columns == columns) return &s;
    return nullptr;
}

} // namespace

std::span<const DataMatrixSize> dataMatrixSizes() {
    return sizes;
}

std::optional<int> dataMatrixSizeNumber(const DataMatrixOptions& options) {
    int rows = options.rows, columns = options.columns;
    if (rows == 0 && columns == 0) return 0;
    if (rows == 0) rows = columns;
    if (columns == 0) columns = rows;
    const DataMatrixSize* size = findSize(rows, columns);
    if (!size || (size->dmre && options.shape != DataMatrixShape::Dmre)) return std::nullopt;
    return size->number;
}

bool dataMatrixRefusedUnencoded(const DataMatrixOptions& options) {
    return options.shape == DataMatrixShape::Square && options.rows != 0 && options.columns != 0 &&
           options.rows != options.columns;
}

std::optional<Bitmap> encodeDataMatrix(std::string_view data, const DataMatrixOptions& options) {
    const auto number = dataMatrixSizeNumber(options);
    if (!number) return std::nullopt;
    ZintRequest request;
    request.symbology = BARCODE_DATAMATRIX;
    request.option2 = *number;
    request.option3 = options.shape == DataMatrixShape::Square ? DM_SQUARE
                      : options.shape == DataMatrixShape::Dmre ? DM_DMRE
                                                               : 0;
    request.quarterTurns = options.rotation;
    return zintRender(request, data);
}

Bitmap dataMatrixErrorSymbol(int rotation) {
    ZintRequest request;
    request.symbology = BARCODE_DATAMATRIX;
    request.option3 = DM_SQUARE;
    request.quarterTurns = rotation;
    return zintRender(request, DataMatrixErrorText).value_or(Bitmap());
}

} // namespace etiqora
