// Drawing a picture figure: its block decoded and inked onto the label (AND of the white-is-1 images).
#pragma once

#include "document/figure.h"
#include "raster/bitmap.h"
#include "render/render_context.h"

namespace etiqora {

void drawPictureFigure(Figure& figure, RenderContext& context);
// Draws the block's width x height image with its top left corner at (x, y) in label dots.
void drawPicture(Bitmap& label, const PictureBlock& block, int x, int y, int width, int height);

} // namespace etiqora
