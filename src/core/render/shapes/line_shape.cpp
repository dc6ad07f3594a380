// Thick lines: a four-corner polygon filled and outlined with a one-dot pen, in black, inverse or white.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "render/shapes/shapes.h"

namespace etiqora {

namespace {

struct Point {
    int x, y;
};

using Quad = std::array<Point, 4>;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

std::int64_t ceilDiv(std::int64_t a, std::int64_t b) {
    return -floorDiv(-a, b);
}

// Every dot of the straight segment from a to b, both ends included (Bresenham).
void plotSegment(Bitmap& mask, int ox, int oy, Point a, Point b) {
    long long dx = std::llabs(static_cast<long long>(b.x) - a.x);
    long long dy = -std::llabs(static_cast<long long>(b.y) - a.y);
    int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    long long err = dx + dy;
    int x = a.x, y = a.y;
    for (;;) {
        mask.setPixel(x - ox, y - oy, true);
        if (x == b.x && y == b.y) break;
        long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// The dots of a convex (possibly flat) quadrilateral: every dot on or inside it, plus its outline as a
// one-dot pen draws it. The mask covers the part of the quadrilateral that lies on the label.
Bitmap quadMask(const Quad& q, int labelWidth, int labelHeight, int& ox, int& oy) {
    int minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
    for (const Point& p : q) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    ox = std::max(minX, 0);
    oy = std::max(minY, 0);
    int right = std::min(maxX, labelWidth - 1), bottom = std::min(maxY, labelHeight - 1);
    if (ox > right || oy > bottom) return {};
    Bitmap mask(right - ox + 1, bottom - oy + 1);

    for (int y = oy; y <= bottom; ++y) {
        // The quadrilateral is convex, so its dots on row y form one interval.
        std::int64_t lo = INT64_MAX, hi = INT64_MIN;
        for (int k = 0; k < 4; ++k) {
            Point a = q[k], b = q[(k + 1) % 4];
            if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
            if (a.y == b.y) {
                lo = std::min<std::int64_t>(lo, std::min(a.x, b.x));
                hi = std::max<std::int64_t>(hi, std::max(a.x, b.x));
                continue;
            }
            if (a.y > b.y) std::swap(a, b);
            std::int64_t den = static_cast<std::int64_t>(b.y) - a.y;
            std::int64_t num =
                static_cast<std::int64_t>(a.x) * den + (static_cast<std::int64_t>(y) - a.y) * (b.x - a.x);
            lo = std::min(lo, ceilDiv(num, den));
            hi = std::max(hi, floorDiv(num, den));
        }
        if (lo > hi) continue;
        std::int64_t x0 = std::max<std::int64_t>(lo, ox), x1 = std::min<std::int64_t>(hi, right);
        if (x0 <= x1)
            mask.fillRect(static_cast<int>(x0 - ox), y - oy, static_cast<int>(x1 - x0 + 1), 1, RasterOp::Ink);
    }
    for (int k = 0; k < 4; ++k)
        plotSegment(mask, ox, oy, q[k], q[(k + 1) % 4]);
    return mask;
}

// trunc(n / sqrt(s)) for s > 0, exactly: the largest k with k * k * s <= n * n, with n's sign. Floating
// point gives 3.9999... for 5 x sin(atan(4 / 3)) and so one dot too few.
int truncDivSqrt(long long n, long long s) {
    using Wide = unsigned __int128;
    const unsigned long long m = static_cast<unsigned long long>(n < 0 ? -n : n);
    const Wide nn = Wide{m} * m, ss = static_cast<Wide>(s);
    auto fits = [&](unsigned long long k) { return Wide{k} * k * ss <= nn; };
    auto k = static_cast<unsigned long long>(static_cast<double>(m) / std::sqrt(static_cast<double>(s)));
    while (k > 0 && !fits(k))
        --k;
    while (fits(k + 1))
        ++k;
    return n < 0 ? -static_cast<int>(k) : static_cast<int>(k);
}

Quad lineCorners(int x1, int y1, int x2, int y2, int t, int printerType) {
    if (printerType == 2 || printerType == 3) {
        // Thickness across the line, a = arctan(X / Y) being the line's angle from the y axis:
        // cos a = |Y| / L and sin a = X sgn(Y) / L with L = sqrt(X^2 + Y^2).
        int dx = 0, dy = t;
        if (y1 != y2) {
            const long long X = static_cast<long long>(x2) - x1, Y = static_cast<long long>(y2) - y1;
            const long long lengthSquared = X * X + Y * Y;
            dx = truncDivSqrt(t * (Y < 0 ? -Y : Y), lengthSquared);
            dy = truncDivSqrt(t * (Y < 0 ? -X : X), lengthSquared);
        }
        int hx = dx / 2, hy = dy / 2;
        Point p1{x1 - hx, y1 + hy}, p4{x2 - hx, y2 + hy};
        return {p1, Point{p1.x + dx, p1.y - dy}, Point{p4.x + dx, p4.y - dy}, p4};
    }
    // Thickness along the x axis for steep lines, along the y axis for flat ones.
    int h = t / 2;
    if (std::abs(y2 - y1) < std::abs(x2 - x1))
        return {Point{x1, y1 - h}, Point{x1, y1 + t - h}, Point{x2, y2 + t - h}, Point{x2, y2 - h}};
    return {Point{x1 - h, y1}, Point{x1 + t - h, y1}, Point{x2 + t - h, y2}, Point{x2 - h, y2}};
}

} // namespace

void drawLine(Bitmap& label, int x1, int y1, int x2, int y2, int thickness, int colour, int printerType) {
    int ox = 0, oy = 0;
    Bitmap mask =
        quadMask(lineCorners(x1, y1, x2, y2, thickness, printerType), label.width(), label.height(), ox, oy);
    if (mask.empty()) return;
    // Inverse combines the polygon's dots with XOR, which is what a black scratch bitmap holding the
    // polygon in white does when XOR-ed onto the label.
    RasterOp op = colour == static_cast<int>(ShapeColour::Inverse) ? RasterOp::Invert
                  : colour == static_cast<int>(ShapeColour::White) ? RasterOp::Erase
                                                                   : RasterOp::Ink;
    label.blit(mask, ox, oy, op);
}

void drawLineFigure(Figure& figure, RenderContext& context) {
    const FigurePayload& p = figure.payload;
    int ox = context.originX(), oy = context.originY();
    drawLine(context.label, p.get(line_fields::x) + ox, p.get(line_fields::y) + oy,
             p.get(line_fields::x2) + ox, p.get(line_fields::y2) + oy, p.get(line_fields::thickness),
             p.get(line_fields::colour), context.settings.printerType);
}

} // namespace etiqora
