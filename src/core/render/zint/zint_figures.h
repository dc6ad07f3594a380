// Aztec and Data Matrix figures in the render pass: read the figure, draw, write back the computed fields.
#pragma once

#include <optional>
#include <string_view>

#include "document/figure.h"
#include "render/render_context.h"

namespace etiqora {

// Draws the figure at its position plus the print origin. `expandedData` is the figure's data after field
// expansion with byte escapes, or empty when the expansion failed. Stores the symbol's size (and module size
// 4 after a failure) in the figure; a failure draws the error symbol and adds its cross to the context.
void drawAztecFigure(Figure& figure, RenderContext& context, std::optional<std::string_view> expandedData);
void drawDataMatrixFigure(Figure& figure, RenderContext& context,
                          std::optional<std::string_view> expandedData);

// The render pass's entry points: expand the figure's data (byte escapes allowed) with the document's
// variables, counters and formats and the context's clock, then draw as above.
void drawAztecFigure(Figure& figure, RenderContext& context);
void drawDataMatrixFigure(Figure& figure, RenderContext& context);

} // namespace etiqora
