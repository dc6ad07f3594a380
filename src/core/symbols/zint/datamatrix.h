// Data Matrix (ECC 200) through libzint: shape options, sizes by rows and columns, rotation, encoding.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "raster/bitmap.h"

namespace etiqora {

// Which sizes the automatic choice may use.
enum class DataMatrixShape { Square = 0, Rectangle = 1, Dmre = 2 };

// One symbol size with libzint's number for it (option 2).
struct DataMatrixSize {
    int number;
    int rows;
    int columns;
    bool dmre; // a rectangular extension size of ISO/IEC 21471, not ISO/IEC 16022
};

// All 48 sizes: 24 square, 6 rectangular, 18 DMRE, in libzint's numbering.
std::span<const DataMatrixSize> dataMatrixSizes();

struct DataMatrixOptions {
    int rows = 0;    // 0 automatic
    int columns = 0; // 0 automatic
    DataMatrixShape shape = DataMatrixShape::Square;
    int rotation = 0; // quarter turns clockwise, 0-3
};

// The size a figure asks for: 0 for an automatic choice, the size number for given dimensions (only rows
// or only columns mean the square size of that side), or empty when no size fits the request: unknown
// dimensions, or a DMRE size without the DMRE shape option.
std::optional<int> dataMatrixSizeNumber(const DataMatrixOptions& options);

// Square sizes only, and both sides given but different: the request cannot be met, so the figure goes
// straight to the error symbol without encoding.
bool dataMatrixRefusedUnencoded(const DataMatrixOptions& options);

// The symbol's modules turned by the rotation (one dot each, dark black), or empty when the size cannot
// be had, the data is empty or does not fit, or the library refuses it.
std::optional<Bitmap> encodeDataMatrix(std::string_view data, const DataMatrixOptions& options);

// The fixed symbol drawn in place of one that failed: "DataMatrix Error!!!", automatic square size.
inline constexpr std::string_view DataMatrixErrorText = "DataMatrix Error!!!";
Bitmap dataMatrixErrorSymbol(int rotation);

} // namespace etiqora
