// Aztec and Data Matrix figures: encode, fall back to the fixed error symbol, scale onto the label.
#include "render/zint/zint_draw.h"

#include <algorithm>

#include "symbols/zint/aztec.h"

namespace etiqora {

namespace {

constexpr int ErrorModuleSize = 4;

SymbolDrawResult place(Bitmap& label, const Bitmap& modules, int x, int y, int moduleSize, bool inverse,
                       bool failed) {
    // The symbol is stretched to modules x module size dots: a size of 0 (from a damaged file) leaves
    // nothing to draw, and a negative one is no size at all.
    moduleSize = std::max(moduleSize, 0);
    if (moduleSize > 0) drawModules(label, modules, x, y, moduleSize, inverse);
    SymbolDrawResult result;
    result.width = modules.width() * moduleSize;
    result.height = modules.height() * moduleSize;
    result.moduleSize = moduleSize;
    if (failed) result.cross = errorCrossFor(x, y, result.width, result.height);
    return result;
}

} // namespace

ErrorCross errorCrossFor(int x, int y, int w, int h) {
    return {x + 3, y + 3, x + w - 6, y + h - 6, 3};
}

void drawModules(Bitmap& label, const Bitmap& modules, int x, int y, int moduleSize, bool inverse) {
    // Runs of inked modules are filled straight into the label, clipped there: a module size read from a
    // file may make the symbol far larger than the label, and no scaled copy of it is ever made.
    for (int my = 0; my < modules.height(); ++my) {
        const int top = y + my * moduleSize;
        if (top >= label.height() || top + moduleSize <= 0) continue;
        for (int mx = 0; mx < modules.width();) {
            if (modules.pixel(mx, my) == inverse) {
                ++mx;
                continue;
            }
            int end = mx + 1;
            while (end < modules.width() && modules.pixel(end, my) != inverse)
                ++end;
            label.fillRect(x + mx * moduleSize, top, (end - mx) * moduleSize, moduleSize, RasterOp::Ink);
            mx = end;
        }
    }
}

SymbolDrawResult drawAztecSymbol(Bitmap& label, int x, int y, const AztecFields& fields,
                                 std::optional<std::string_view> data) {
    if (data) {
        if (auto modules = encodeAztec(*data, fields.option, fields.gs1))
            return place(label, *modules, x, y, fields.moduleSize, fields.inverse, false);
    }
    // The error symbol keeps the inverse flag: it is drawn the way the figure would have been.
    return place(label, aztecErrorSymbol(), x, y, ErrorModuleSize, fields.inverse, true);
}

DataMatrixShape dataMatrixShapeFromByte(int value) {
    return value == 0   ? DataMatrixShape::Square
           : value == 2 ? DataMatrixShape::Dmre
                        : DataMatrixShape::Rectangle;
}

SymbolDrawResult drawDataMatrixSymbol(Bitmap& label, int x, int y, const DataMatrixFields& fields,
                                      std::optional<std::string_view> data) {
    if (data && !dataMatrixRefusedUnencoded(fields.options)) {
        if (auto modules = encodeDataMatrix(*data, fields.options))
            return place(label, *modules, x, y, fields.moduleSize, false, false);
    }
    return place(label, dataMatrixErrorSymbol(fields.options.rotation), x, y, ErrorModuleSize, false, true);
}

} // namespace etiqora
