// Renderers of the geometric figures (bar, line, box, rounded box, ellipse) and their drawing primitives.
#pragma once

#include "document/figure.h"
#include "raster/bitmap.h"
#include "render/render_context.h"

namespace etiqora {

// Colour of a bar or a line: black ink, inverted dots, or white.
enum class ShapeColour { Black = 0, Inverse = 1, White = 2 };

// Quadrant mask bits of an ellipse (and of the quarter rings of a rounded box).
enum QuadrantBit : int {
    UpperRight = 1,
    UpperLeft = 2,
    LowerLeft = 4,
    LowerRight = 8,
    AllQuadrants = 15,
};

// Figure renderers: read the figure's fields and draw at the label origin (the margins added).
void drawBarFigure(Figure& figure, RenderContext& context);
void drawLineFigure(Figure& figure, RenderContext& context);
void drawBoxFigure(Figure& figure, RenderContext& context);
void drawRoundBoxFigure(Figure& figure, RenderContext& context);
void drawEllipseFigure(Figure& figure, RenderContext& context);

// Primitives in label dots (margins already added). Everything is clipped to the bitmap.

// Fills the rectangle the platform way: left column and top row in, right column and bottom row out;
// corners given the other way round are normalised first.
void fillRectangle(Bitmap& label, int left, int top, int right, int bottom, RasterOp op);
// Colour values other than 1 (inverse) and 2 (white) draw black.
void drawBar(Bitmap& label, int x, int y, int width, int height, int colour);
void drawBox(Bitmap& label, int x1, int y1, int x2, int y2, int thickness);
// printerType 2 and 3 measure the thickness across the line, 0 and 1 along the x or y axis.
void drawLine(Bitmap& label, int x1, int y1, int x2, int y2, int thickness, int colour, int printerType);
void drawRoundBox(Bitmap& label, int left, int top, int right, int bottom, int thickness, int radius);
// Rings of outer radius `radius` and the given thickness around (cx, cy), in the quadrants of `mask`.
void drawQuarterRings(Bitmap& label, int cx, int cy, int radius, int thickness, int mask);
void drawEllipse(Bitmap& label, int cx, int cy, int radiusX, int radiusY, int thickness, int mask);

} // namespace etiqora
