// Drawing Aztec and Data Matrix symbols onto the label, with the error symbol and its cross on failure.
#pragma once

#include <optional>
#include <string_view>

#include "raster/bitmap.h"
#include "render/render_context.h"
#include "symbols/zint/datamatrix.h"

namespace etiqora {

// The red cross over an error symbol of w x h dots at (x, y): corner to corner of (x + 3, y + 3)-(x + w - 6,
// y + h - 6), pen width 3. An overlay for the front end; it is never drawn into the label bitmap.
ErrorCross errorCrossFor(int x, int y, int w, int h);

// Each module becomes moduleSize x moduleSize dots at (x, y). Dark modules are inked; with `inverse` the
// light ones are, so the dark modules keep whatever the label had there.
void drawModules(Bitmap& label, const Bitmap& modules, int x, int y, int moduleSize, bool inverse);

// What drawing a symbol figure leaves behind for the figure and the overlays.
struct SymbolDrawResult {
    int width = 0; // the symbol's size in dots, as stored in the figure
    int height = 0;
    int moduleSize = 0;              // the figure's module size afterwards: 4 once the error symbol was drawn
    std::optional<ErrorCross> cross; // set when the error symbol was drawn
};

struct AztecFields {
    int option = 0;
    int moduleSize = 4;
    bool gs1 = false;
    bool inverse = false;
};

// Draws an Aztec figure at (x, y) (margins included). `data` is the expanded data, or empty when the
// expansion failed, which draws the error symbol like every other failure.
SymbolDrawResult drawAztecSymbol(Bitmap& label, int x, int y, const AztecFields& fields,
                                 std::optional<std::string_view> data);

struct DataMatrixFields {
    int moduleSize = 4;
    DataMatrixOptions options;
};

// The shape option byte of a figure: 0 square only, 2 with DMRE, anything else square or rectangle.
DataMatrixShape dataMatrixShapeFromByte(int value);

// Draws a Data Matrix figure at (x, y) (margins included); square-only figures whose rows and columns are
// both given and differ go to the error symbol without encoding.
SymbolDrawResult drawDataMatrixSymbol(Bitmap& label, int x, int y, const DataMatrixFields& fields,
                                      std::optional<std::string_view> data);

} // namespace etiqora
