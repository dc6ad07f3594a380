// Drawing a PDF417 symbol into the label bitmap: rotation, placement in the box and the error cross.
#include "symbols/pdf417/pdf417_draw.h"

#include "symbols/pdf417/pdf417_encoder.h"

namespace etiqora {
namespace {

// Fills the dots [u0, u1) along the row and [v0, v1) across it, turned about the anchor (x, y):
// dot (u, v) lands on (x + u, y + v), (x - v, y + u), (x - u, y - v) or (x + v, y - u).
void fillTurned(Bitmap& t, int x, int y, int rotation, int u0, int u1, int v0, int v1) {
    switch (rotation) {
    case 0: t.fillRect(x + u0, y + v0, u1 - u0, v1 - v0, RasterOp::Ink); break;
    case 1: t.fillRect(x - v1 + 1, y + u0, v1 - v0, u1 - u0, RasterOp::Ink); break;
    case 2: t.fillRect(x - u1 + 1, y - v1 + 1, u1 - u0, v1 - v0, RasterOp::Ink); break;
    default: t.fillRect(x + v0, y - u1 + 1, v1 - v0, u1 - u0, RasterOp::Ink); break;
    }
}

// Turns an offset (dx along the unturned x axis, dy along the unturned y axis) with the rotation.
void turnOffset(int rotation, int dx, int dy, int& x, int& y) {
    switch (rotation) {
    case 0: x += dx; y += dy; break;
    case 1: x -= dy; y += dx; break;
    case 2: x -= dx; y -= dy; break;
    default: x += dy; y -= dx; break;
    }
}

} // namespace

void drawPdf417Modules(Bitmap& target, const Pdf417Symbol& symbol, int x, int y, int moduleWidth,
                       int moduleHeight, int rotation) {
    rotation &= 3;
    const int width = symbol.modulesPerRow();
    const std::uint8_t* m = symbol.modules.data();
    for (int row = 0; row < symbol.rows; ++row, m += width) {
        const int v0 = row * moduleHeight;
        for (int c = 0; c < width;) {
            if (!m[c]) {
                ++c;
                continue;
            }
            int e = c + 1;
            while (e < width && m[e]) ++e;
            fillTurned(target, x, y, rotation, c * moduleWidth, e * moduleWidth, v0, v0 + moduleHeight);
            c = e;
        }
    }
}

void pdf417SymbolOrigin(const Pdf417Symbol& symbol, const Pdf417Options& options,
                        const Pdf417Placement& placement, int& x, int& y) {
    x = placement.x;
    y = placement.y;
    if (placement.position != Pdf417Position::Center) return;
    const int dx = (options.maxWidth - 17 * symbol.moduleWidth * (symbol.dataColumns + 4)) / 2;
    const int dy = (options.maxHeight - symbol.rows * symbol.moduleHeight) / 2;
    turnOffset(placement.rotation & 3, dx, dy, x, y);
}

Pdf417CrossRect pdf417ErrorCross(const Pdf417Options& options, const Pdf417Placement& placement) {
    const int r = placement.rotation & 3;
    Pdf417CrossRect c{placement.x, placement.y, placement.x, placement.y};
    turnOffset(r, 3, 3, c.x1, c.y1);
    turnOffset(r, options.maxWidth - 6, options.maxHeight - 6, c.x2, c.y2);
    return c;
}

Pdf417Drawing drawPdf417(Bitmap& target, std::string_view data, const Pdf417Options& options,
                         const Pdf417Placement& placement) {
    Pdf417Drawing d;
    d.symbol = encodePdf417(data, options);
    int x = 0, y = 0;
    pdf417SymbolOrigin(d.symbol, options, placement, x, y);
    drawPdf417Modules(target, d.symbol, x, y, d.symbol.moduleWidth, d.symbol.moduleHeight, placement.rotation);
    if (d.symbol.isError()) {
        d.hasCross = true;
        d.cross = pdf417ErrorCross(options, placement);
    }
    return d;
}

} // namespace etiqora
