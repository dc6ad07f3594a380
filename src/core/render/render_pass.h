// The render pass: clears the label and draws every figure in list order.
#pragma once

#include "render/render_context.h"

namespace etiqora {

// Draws the whole figure list into ctx.label (resized to Width x Length when it differs) in
// ctx.mode, sets ctx.drawnCount and fills ctx.errorCrosses; returns the number of figures drawn.
int renderLabel(RenderContext& ctx);

} // namespace etiqora
