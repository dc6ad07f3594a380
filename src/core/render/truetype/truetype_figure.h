// TrueType text figures in the render pass: read the figure, draw the text, store its extent.
#pragma once

#include <optional>
#include <string_view>

#include "document/figure.h"
#include "render/render_context.h"

namespace etiqora {

// Draws the figure's text at its anchor plus the print origin with the context's TrueType fonts and stores
// the extent in the figure. `text` is the figure's data expanded and turned into Unicode ("@@@@" after a
// failed expansion on screen), or empty when nothing is to be drawn (a failed expansion when rendering for
// the driver); then, and without fonts in the context, the extent becomes 0.
void drawTrueTypeTextFigure(Figure& figure, RenderContext& context, std::optional<std::u16string_view> text);

// The text of a TrueType text figure: its data expanded with the document's fields, wide for the UTF-8
// code page, otherwise as bytes turned into Unicode by the label's code page. Empty when rendering for
// the driver and the expansion failed; on screen a failed expansion gives "@@@@".
std::optional<std::u16string> trueTypeFigureText(const Figure& figure, const RenderContext& context);

// The render pass's entry point: the figure's text as above, drawn as above.
void drawTrueTypeTextFigure(Figure& figure, RenderContext& context);

} // namespace etiqora
