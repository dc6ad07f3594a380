// Bars and boxes: rectangle fills in black, inverse or white.
#include <algorithm>

#include "render/shapes/shapes.h"

namespace etiqora {

void fillRectangle(Bitmap& label, int left, int top, int right, int bottom, RasterOp op) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    label.fillRect(left, top, right - left, bottom - top, op);
}

void drawBar(Bitmap& label, int x, int y, int width, int height, int colour) {
    RasterOp op = colour == static_cast<int>(ShapeColour::Inverse) ? RasterOp::Invert
                  : colour == static_cast<int>(ShapeColour::White) ? RasterOp::Erase
                                                                   : RasterOp::Ink;
    fillRectangle(label, x, y, x + width, y + height, op);
}

void drawBox(Bitmap& label, int x1, int y1, int x2, int y2, int t) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Four bands whose union covers columns x1..x2 and rows y1..y2 inclusive.
    fillRectangle(label, x1, y1, x2, y1 + t, RasterOp::Ink);
    fillRectangle(label, x1, y2 - t + 1, x2, y2 + 1, RasterOp::Ink);
    fillRectangle(label, x1, y1, x1 + t, y2 + 1, RasterOp::Ink);
    fillRectangle(label, x2 - t + 1, y1, x2 + 1, y2 + 1, RasterOp::Ink);
}

void drawBarFigure(Figure& figure, RenderContext& context) {
    const FigurePayload& p = figure.payload;
    drawBar(context.label, p.get(bar_fields::x) + context.originX(), p.get(bar_fields::y) + context.originY(),
            p.get(bar_fields::width), p.get(bar_fields::height), p.get(bar_fields::colour));
}

void drawBoxFigure(Figure& figure, RenderContext& context) {
    const FigurePayload& p = figure.payload;
    int ox = context.originX(), oy = context.originY();
    drawBox(context.label, p.get(box_fields::left) + ox, p.get(box_fields::top) + oy,
            p.get(box_fields::right) + ox, p.get(box_fields::bottom) + oy, p.get(box_fields::thickness));
}

} // namespace etiqora
