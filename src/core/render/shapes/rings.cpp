// Rounded boxes and ellipses: two midpoint circles stepped together over one octant fill a ring.
#include <algorithm>

#include "render/shapes/shapes.h"

namespace etiqora {

namespace {

// Signs of the x and y offsets of each quadrant, in the order of the mask bits.
constexpr int QuadrantSigns[4][2] = {{1, -1}, {-1, -1}, {-1, 1}, {1, 1}};

// How offsets along x and y are scaled before they are set: numerator / radius, integer division.
struct AxisScale {
    long long xNum = 1, xDen = 1, yNum = 1, yDen = 1;
    int x(int v) const { return static_cast<int>(xNum * v / xDen); }
    int y(int v) const { return static_cast<int>(yNum * v / yDen); }
};

// Sets the dots of the span from offset (xa, ya) to offset (xb, yb), both ends included, in every
// quadrant of the mask. One of the two pairs is equal.
void setSpan(Bitmap& label, int cx, int cy, int mask, const AxisScale& s, int xa, int xb, int ya, int yb) {
    xa = s.x(xa);
    xb = s.x(xb);
    ya = s.y(ya);
    yb = s.y(yb);
    for (int q = 0; q < 4; ++q) {
        if (!(mask & (1 << q))) continue;
        int x0 = cx + QuadrantSigns[q][0] * xa, x1 = cx + QuadrantSigns[q][0] * xb;
        int y0 = cy + QuadrantSigns[q][1] * ya, y1 = cy + QuadrantSigns[q][1] * yb;
        label.fillRect(std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0) + 1, std::abs(y1 - y0) + 1,
                       RasterOp::Ink);
    }
}

// The outer circle of radius r and the inner of radius r - t are stepped together from the axis to the
// diagonal; each step sets the horizontal span between them on row i and its mirror on column i.
void steppedRing(Bitmap& label, int cx, int cy, int r, int t, int mask, const AxisScale& scale) {
    // A thickness past the radius leaves a solid disc; a negative inner radius would only push the
    // first spans across the centre into the neighbouring quadrants.
    int ri = std::max(r - t, 0);
    int o = r, g = 1 - r, n = ri, f = 1 - ri;
    for (int i = 0; o >= i; ++i) {
        setSpan(label, cx, cy, mask, scale, n, o, i, i);
        setSpan(label, cx, cy, mask, scale, i, i, n, o);
        if (ri < i + 1) {
            n = i + 1; // past the inner circle: fill from the diagonal outwards
        } else if (f < 0) {
            f += 2 * i + 3;
        } else {
            f += 2 * (i - n) + 6;
            --n;
        }
        if (g < 0) {
            g += 2 * i + 3;
        } else {
            g += 2 * (i - o) + 6;
            --o;
        }
    }
}

} // namespace

void drawQuarterRings(Bitmap& label, int cx, int cy, int radius, int thickness, int mask) {
    steppedRing(label, cx, cy, radius, thickness, mask, AxisScale{});
}

void drawRoundBox(Bitmap& label, int left, int top, int right, int bottom, int t, int r) {
    r = std::max(r, t);
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    fillRectangle(label, left + r, top, right - r, top + t, RasterOp::Ink);
    fillRectangle(label, left + r, bottom - t, right - r, bottom, RasterOp::Ink);
    fillRectangle(label, left, top + r, left + t, bottom - r, RasterOp::Ink);
    fillRectangle(label, right - t, top + r, right, bottom - r, RasterOp::Ink);
    drawQuarterRings(label, right - r - 1, top + r, r, t, UpperRight);
    drawQuarterRings(label, left + r, top + r, r, t, UpperLeft);
    drawQuarterRings(label, left + r, bottom - r - 1, r, t, LowerLeft);
    drawQuarterRings(label, right - r - 1, bottom - r - 1, r, t, LowerRight);
}

void drawEllipse(Bitmap& label, int cx, int cy, int rx, int ry, int t, int mask) {
    // Radii are 8..512 when entered; a zero or negative radius (from a damaged file) draws nothing.
    if (rx <= 0 || ry <= 0) return;
    int r = std::max(rx, ry);
    AxisScale scale;
    if (rx < ry) {
        scale.xNum = rx;
        scale.xDen = r;
    } else {
        scale.yNum = ry;
        scale.yDen = r;
    }
    steppedRing(label, cx, cy, r, t, mask & AllQuadrants, scale);
}

void drawRoundBoxFigure(Figure& figure, RenderContext& context) {
    const FigurePayload& p = figure.payload;
    int ox = context.originX(), oy = context.originY();
    // The margins are added after the corners are ordered; adding them first gives the same result.
    drawRoundBox(context.label, p.get(round_box_fields::left) + ox, p.get(round_box_fields::top) + oy,
                 p.get(round_box_fields::right) + ox, p.get(round_box_fields::bottom) + oy,
                 p.get(round_box_fields::thickness), p.get(round_box_fields::radius));
}

void drawEllipseFigure(Figure& figure, RenderContext& context) {
    const FigurePayload& p = figure.payload;
    drawEllipse(context.label, p.get(ellipse_fields::x) + context.originX(),
                p.get(ellipse_fields::y) + context.originY(), p.get(ellipse_fields::radiusX),
                p.get(ellipse_fields::radiusY), p.get(ellipse_fields::thickness),
                p.get(ellipse_fields::quadrants));
}

} // namespace etiqora
