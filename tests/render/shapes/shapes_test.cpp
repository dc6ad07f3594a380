// Bars, lines, boxes, rounded boxes and ellipses drawn dot for dot.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "render/shapes/shapes.h"

namespace etiqora {
namespace {

// Vertical stripes 3 dots wide every 6 dots: something like the bars of a barcode drawn earlier.
Bitmap stripes(int w, int h) {
    Bitmap b(w, h);
    for (int x = 0; x < w; x += 6)
        b.fillRect(x, 0, 3, h, RasterOp::Ink);
    return b;
}

bool inside(int x, int y, int l, int t, int r, int b) {
    return x >= l && x < r && y >= t && y < b;
}

// Black dots in row y between x0 and x1 inclusive.
int blackInRow(const Bitmap& b, int y, int x0, int x1) {
    int n = 0;
    for (int x = x0; x <= x1; ++x)
        n += b.pixel(x, y);
    return n;
}

int firstBlackRow(const Bitmap& b) {
    for (int y = 0; y < b.height(); ++y)
        if (blackInRow(b, y, 0, b.width() - 1) > 0) return y;
    return -1;
}

TEST(Bar, ColoursActOnWhatWasDrawnBefore) {
    const Bitmap before = stripes(120, 40);
    struct Case {
        int colour;
        const char* name;
    } cases[] = {{0, "black"}, {1, "inverse"}, {2, "white"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap b = before;
        drawBar(b, 20, 10, 50, 15, c.colour);
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) {
                bool was = before.pixel(x, y);
                bool expected = !inside(x, y, 20, 10, 70, 25) ? was
                                : c.colour == 0               ? true
                                : c.colour == 1               ? !was
                                                              : false;
                ASSERT_EQ(b.pixel(x, y), expected) << x << "," << y;
            }
    }
}

TEST(Bar, FigureAddsTheMarginsAndNormalisesNegativeSizes) {
    LabelDocument doc;
    doc.setup.LeftMargin = 7;
    doc.setup.TopMargin = 3;
    Bitmap label(doc.setup.Width, doc.setup.Length);
    RenderContext context(label, doc);
    Figure bar;
    bar.kind = FigureKind::Bar;
    bar.payload.set(bar_fields::x, std::int16_t{30});
    bar.payload.set(bar_fields::y, std::int16_t{20});
    bar.payload.set(bar_fields::width, std::int16_t{-10});
    bar.payload.set(bar_fields::height, std::int16_t{5});
    drawBarFigure(bar, context);
    // (37, 23) to (27, 28): the left column 27 and the top row 23 are in, column 37 and row 28 out.
    EXPECT_EQ(label.countBlack(), 10 * 5);
    EXPECT_TRUE(label.pixel(27, 23));
    EXPECT_TRUE(label.pixel(36, 27));
    EXPECT_FALSE(label.pixel(37, 23));
    EXPECT_FALSE(label.pixel(27, 28));
}

TEST(Box, OutlineCoversBothCornersInclusiveWhicheverWayRoundTheyAreGiven) {
    Bitmap a(80, 60), b(80, 60), c(80, 60);
    drawBox(a, 10, 10, 50, 40, 3);
    drawBox(b, 50, 40, 10, 10, 3);
    drawBox(c, 50, 10, 10, 40, 3);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, c);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            bool outer = x >= 10 && x <= 50 && y >= 10 && y <= 40;
            bool hole = x >= 13 && x <= 47 && y >= 13 && y <= 37;
            ASSERT_EQ(a.pixel(x, y), outer && !hole) << x << "," << y;
        }
}

// Distance of dot (x, y) from (cx, cy).
double dist(int x, int y, int cx, int cy) {
    return std::hypot(x - cx, y - cy);
}

TEST(QuarterRing, StaysInsideItsQuadrantAndFillsTheRing) {
    const int cx = 40, cy = 40, r = 30, t = 6;
    struct Case {
        int mask, sx, sy;
    } cases[] = {{UpperRight, 1, -1}, {UpperLeft, -1, -1}, {LowerLeft, -1, 1}, {LowerRight, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        Bitmap b(81, 81);
        drawQuarterRings(b, cx, cy, r, t, c.mask);
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) {
                bool inQuadrant = (x - cx) * c.sx >= 0 && (y - cy) * c.sy >= 0;
                double d = dist(x, y, cx, cy);
                if (b.pixel(x, y)) {
                    ASSERT_TRUE(inQuadrant) << x << "," << y;
                    ASSERT_LE(d, r + 0.5) << x << "," << y;
                    ASSERT_GE(d, r - t - 1.0) << x << "," << y;
                } else if (inQuadrant) {
                    // Well inside the ring nothing may be missing.
                    ASSERT_FALSE(d >= r - t + 1.0 && d <= r - 1.0) << x << "," << y;
                }
            }
    }
}

TEST(RoundBox, RadiusBelowTheThicknessIsRaisedToIt) {
    Bitmap raised(120, 90), exact(120, 90), other(120, 90);
    drawRoundBox(raised, 10, 10, 110, 80, 10, 4);
    drawRoundBox(exact, 10, 10, 110, 80, 10, 10);
    drawRoundBox(other, 10, 10, 110, 80, 10, 11);
    EXPECT_EQ(raised, exact);
    EXPECT_NE(exact, other);
    // The outline lies in (left, top) .. (right - 1, bottom - 1); the corners are cut round.
    for (int y = 0; y < exact.height(); ++y)
        for (int x = 0; x < exact.width(); ++x)
            if (exact.pixel(x, y)) ASSERT_TRUE(inside(x, y, 10, 10, 110, 80)) << x << "," << y;
    EXPECT_FALSE(exact.pixel(10, 10));
    EXPECT_FALSE(exact.pixel(109, 79));
    EXPECT_TRUE(exact.pixel(60, 10));
    EXPECT_TRUE(exact.pixel(60, 79));
    EXPECT_TRUE(exact.pixel(10, 45));
    EXPECT_TRUE(exact.pixel(109, 45));
    EXPECT_FALSE(exact.pixel(60, 45));
    // Swapped corners draw the same.
    Bitmap swapped(120, 90);
    drawRoundBox(swapped, 110, 80, 10, 10, 10, 4);
    EXPECT_EQ(swapped, exact);
}

TEST(RoundBox, CornerArcsJoinTheStraightBands) {
    Bitmap b(120, 90);
    drawRoundBox(b, 10, 10, 110, 80, 4, 20);
    // Every row of the left side between top and bottom has ink within the band's thickness of the edge.
    for (int y = 10; y < 80; ++y)
        ASSERT_GT(blackInRow(b, y, 10, 60), 0) << y;
    for (int x = 10; x < 110; ++x) {
        bool top = false;
        for (int y = 10; y < 45; ++y)
            top = top || b.pixel(x, y);
        ASSERT_TRUE(top) << x;
    }
}

TEST(Ellipse, SingleQuadrantIsThatQuarterOfTheWholeRing) {
    const int cx = 150, cy = 100;
    Bitmap whole(301, 201), quarter(301, 201);
    drawEllipse(whole, cx, cy, 100, 50, 5, AllQuadrants);
    drawEllipse(quarter, cx, cy, 100, 50, 5, UpperRight);
    EXPECT_GT(quarter.countBlack(), 0);
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            bool upperRight = x >= cx && y <= cy;
            ASSERT_EQ(quarter.pixel(x, y), upperRight && whole.pixel(x, y)) << x << "," << y;
        }
    // The ring reaches the ends of both axes and keeps off the centre.
    EXPECT_TRUE(whole.pixel(cx + 100, cy));
    EXPECT_TRUE(whole.pixel(cx - 100, cy));
    EXPECT_TRUE(whole.pixel(cx, cy - 50));
    EXPECT_TRUE(whole.pixel(cx, cy + 50));
    EXPECT_FALSE(whole.pixel(cx + 101, cy));
    EXPECT_FALSE(whole.pixel(cx, cy - 51));
    EXPECT_FALSE(whole.pixel(cx, cy));
    // Every dot lies near the ellipse x^2/100^2 + y^2/50^2 = 1 or inside its 5-dot band.
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            if (whole.pixel(x, y)) {
                double e = std::hypot((x - cx) / 100.0, (y - cy) / 50.0);
                ASSERT_LE(e, 1.02) << x << "," << y;
                ASSERT_GE(e, 0.85) << x << "," << y;
            }
}

TEST(Ellipse, ThicknessReachingTheRadiusGivesASolidEllipse) {
    const int cx = 50, cy = 50;
    for (int t : {20, 30, 40}) {
        SCOPED_TRACE(t);
        Bitmap b(101, 101);
        drawEllipse(b, cx, cy, 20, 12, t, AllQuadrants);
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) {
                double e = std::hypot((x - cx) / 20.0, (y - cy) / 12.0);
                if (e <= 0.9) ASSERT_TRUE(b.pixel(x, y)) << x << "," << y;
                // No spikes along the axes when the thickness passes the radius.
                if (e > 1.05) ASSERT_FALSE(b.pixel(x, y)) << x << "," << y;
            }
    }
    Bitmap single(101, 101);
    drawEllipse(single, cx, cy, 20, 20, 35, LowerLeft);
    for (int y = 0; y < single.height(); ++y)
        for (int x = 0; x < single.width(); ++x)
            if (single.pixel(x, y)) ASSERT_TRUE(x <= cx && y >= cy) << x << "," << y;
}

TEST(Ellipse, ZeroRadiusDrawsNothing) {
    Bitmap b(50, 50);
    drawEllipse(b, 25, 25, 0, 10, 3, AllQuadrants);
    drawEllipse(b, 25, 25, 10, 0, 3, AllQuadrants);
    EXPECT_EQ(b.countBlack(), 0);
}

TEST(Line, HorizontalLineCoversRows17To23UnderBothRules) {
    for (int printerType : {0, 1, 2, 3}) {
        SCOPED_TRACE(printerType);
        Bitmap b(120, 40);
        drawLine(b, 10, 20, 100, 20, 6, 0, printerType);
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                ASSERT_EQ(b.pixel(x, y), x >= 10 && x <= 100 && y >= 17 && y <= 23) << x << "," << y;
    }
}

TEST(Line, DiagonalEndsArePerpendicularOrAxisAligned) {
    // From (50, 50) to (150, 150), thickness 10.
    Bitmap across(200, 200), along(200, 200);
    drawLine(across, 50, 50, 150, 150, 10, 0, 2);
    drawLine(along, 50, 50, 150, 150, 10, 0, 0);

    // Printer type 0: the thickness is measured along x, so the start is the row 50 from 45 to 55.
    EXPECT_EQ(firstBlackRow(along), 50);
    EXPECT_EQ(blackInRow(along, 50, 0, 199), 11);
    EXPECT_TRUE(along.pixel(45, 50));
    EXPECT_TRUE(along.pixel(55, 50));
    EXPECT_EQ(blackInRow(along, 150, 0, 199), 11);
    EXPECT_TRUE(along.pixel(145, 150) && along.pixel(155, 150));

    // Printer type 2: cos 45 x 10 truncates to 7, so the start end runs from (47, 53) to (54, 46),
    // at right angles to the line, and the dots before it (x + y < 100) stay white.
    EXPECT_EQ(firstBlackRow(across), 46);
    EXPECT_TRUE(across.pixel(47, 53));
    EXPECT_TRUE(across.pixel(54, 46));
    EXPECT_TRUE(across.pixel(50, 50));
    EXPECT_FALSE(across.pixel(48, 48));
    EXPECT_TRUE(across.pixel(147, 153));
    EXPECT_TRUE(across.pixel(154, 146));
    EXPECT_FALSE(across.pixel(152, 152));
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (across.pixel(x, y)) {
                ASSERT_GE(x + y, 99) << x << "," << y;
                ASSERT_LE(x + y, 301) << x << "," << y;
                ASSERT_LE(std::abs(x - y), 8) << x << "," << y;
            }
}

// The black dots' bounding box: (left, top, right, bottom), inclusive; all -1 when nothing is black.
std::array<int, 4> inkBounds(const Bitmap& b) {
    std::array<int, 4> box{-1, -1, -1, -1};
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y)) {
                if (box[0] < 0 || x < box[0]) box[0] = x;
                if (box[1] < 0) box[1] = y;
                box[2] = std::max(box[2], x);
                box[3] = y;
            }
    return box;
}

TEST(Line, PerpendicularThicknessTruncatesTheExactCosineAndSine) {
    // Directions whose cosine and sine times the thickness are whole numbers (3-4-5 and 5-12-13
    // triangles): the corners must come from those whole numbers, not from a rounding error just below
    // them. The ink's bounding box is that of the four corners.
    struct Case {
        int x1, y1, x2, y2, t;
        std::array<int, 4> bounds;
    };
    const Case cases[] = {
        // dx = 3, dy = 4: P1 (49, 52), P2 (52, 48), P3 (92, 78), P4 (89, 82).
        {50, 50, 90, 80, 5, {49, 48, 92, 82}},
        // Leftwards: dx = 3, dy = -4: P1 (49, 48), P2 (52, 52), P3 (12, 82), P4 (9, 78).
        {50, 50, 10, 80, 5, {9, 48, 52, 82}},
        // Upwards: dx = 3, dy = -4: P1 (49, 78), P2 (52, 82), P3 (92, 52), P4 (89, 48).
        {50, 80, 90, 50, 5, {49, 48, 92, 82}},
        // dx = 12, dy = 5 and dx = 5, dy = 12.
        {50, 50, 100, 170, 13, {44, 47, 106, 172}},
        {50, 50, 170, 100, 13, {48, 44, 173, 106}},
        // 45 degrees: dx = dy = trunc(7.07) = 7.
        {50, 50, 150, 150, 10, {47, 46, 154, 153}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " t" << c.t);
        Bitmap b(220, 220);
        drawLine(b, c.x1, c.y1, c.x2, c.y2, c.t, 0, 2);
        EXPECT_EQ(inkBounds(b), c.bounds);
    }
}

TEST(Line, InverseInvertsOnlyTheLineAndWhiteErasesIt) {
    Bitmap bar(120, 80);
    drawBar(bar, 40, 0, 30, 80, 0);
    Bitmap black = Bitmap(120, 80);
    drawLine(black, 5, 40, 115, 45, 5, 0, 2);
    ASSERT_GT(black.countBlack(), 0);

    Bitmap inverse = bar, white = bar;
    drawLine(inverse, 5, 40, 115, 45, 5, 1, 2);
    drawLine(white, 5, 40, 115, 45, 5, 2, 2);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x) {
            bool line = black.pixel(x, y), under = bar.pixel(x, y);
            ASSERT_EQ(inverse.pixel(x, y), under != line) << x << "," << y;
            ASSERT_EQ(white.pixel(x, y), under && !line) << x << "," << y;
        }
    // Where the line crosses the bar it shows white.
    EXPECT_FALSE(inverse.pixel(55, 42));
    EXPECT_TRUE(inverse.pixel(20, 41));
}

TEST(Line, ThinSteepLinesLeaveNoGapsAndClipAtTheEdges) {
    for (int printerType : {0, 2}) {
        SCOPED_TRACE(printerType);
        Bitmap b(60, 200);
        drawLine(b, -20, -30, 80, 250, 1, 0, printerType);
        // Every row crossed on the label carries ink.
        for (int y = 0; y < 200; ++y) {
            int x = -20 + (y + 30) * 100 / 280;
            if (x >= 1 && x < 59) ASSERT_GT(blackInRow(b, y, 0, 59), 0) << y;
        }
    }
}

TEST(Shapes, FiguresUseTheirFieldsAndTheMargins) {
    LabelDocument doc;
    doc.setup.LeftMargin = 12;
    doc.setup.TopMargin = 8;
    Bitmap viaFigures(doc.setup.Width, doc.setup.Length), direct(doc.setup.Width, doc.setup.Length);
    RenderContext context(viaFigures, doc);
    context.settings.printerType = 0;

    Figure line;
    line.kind = FigureKind::Line;
    line.payload.set(line_fields::x, std::int16_t{5});
    line.payload.set(line_fields::y, std::int16_t{6});
    line.payload.set(line_fields::x2, std::int16_t{90});
    line.payload.set(line_fields::y2, std::int16_t{60});
    line.payload.set(line_fields::thickness, std::int16_t{4});
    drawLineFigure(line, context);
    drawLine(direct, 17, 14, 102, 68, 4, 0, 0);

    Figure box;
    box.kind = FigureKind::Box;
    box.payload.set(box_fields::left, std::int16_t{100});
    box.payload.set(box_fields::top, std::int16_t{10});
    box.payload.set(box_fields::right, std::int16_t{150});
    box.payload.set(box_fields::bottom, std::int16_t{50});
    box.payload.set(box_fields::thickness, std::int16_t{2});
    drawBoxFigure(box, context);
    drawBox(direct, 112, 18, 162, 58, 2);

    Figure round;
    round.kind = FigureKind::RoundBox;
    round.payload.set(round_box_fields::left, std::int16_t{160});
    round.payload.set(round_box_fields::top, std::int16_t{10});
    round.payload.set(round_box_fields::right, std::int16_t{260});
    round.payload.set(round_box_fields::bottom, std::int16_t{90});
    round.payload.set(round_box_fields::thickness, std::int16_t{3});
    round.payload.set(round_box_fields::radius, std::int16_t{12});
    drawRoundBoxFigure(round, context);
    drawRoundBox(direct, 172, 18, 272, 98, 3, 12);

    Figure ellipse;
    ellipse.kind = FigureKind::Ellipse;
    ellipse.payload.set(ellipse_fields::x, std::int16_t{300});
    ellipse.payload.set(ellipse_fields::y, std::int16_t{100});
    ellipse.payload.set(ellipse_fields::radiusX, std::int16_t{40});
    ellipse.payload.set(ellipse_fields::radiusY, std::int16_t{60});
    ellipse.payload.set(ellipse_fields::thickness, std::int16_t{8});
    ellipse.payload.set(ellipse_fields::quadrants, std::uint8_t{6});
    drawEllipseFigure(ellipse, context);
    drawEllipse(direct, 312, 108, 40, 60, 8, 6);

    EXPECT_EQ(viaFigures, direct);
    EXPECT_GT(direct.countBlack(), 0);
}

} // namespace
} // namespace etiqora
