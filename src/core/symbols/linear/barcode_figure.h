// The render pass's entry for a Barcode figure: payload fields in, bars drawn, widths written back.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "document/figure.h"
#include "render/render_context.h"
#include "symbols/linear/linear_draw.h"

namespace etiqora {

// Data-field expansion as the render pass provides it (no byte escapes for linear barcodes).
struct ExpandedBarcodeData {
    std::string bytes;
    bool failed = false;
};
using BarcodeDataExpander = std::function<ExpandedBarcodeData(std::string_view data)>;

struct BarcodeFigureResult {
    bool drawn = false;   // false when left out (invalid data while drawing for the driver)
    bool invalid = false; // the data could not be encoded as given
    // Human-readable line or EAN/UPC digit cells, for the resident-font text drawer.
    std::vector<HumanReadableText> texts;
};

// The anchor (figure x, y plus the print origin), height, narrow width, rotation and text position.
BarcodePlacement barcodePlacementOf(const FigurePayload& payload, int originX, int originY);

// Encodes and draws a Barcode figure into the label. Writes `barsWidth` and `totalWidth` (and the
// forced height of POSTNET, PLANET and Japan Post) into the figure, adds the red cross of invalid data
// to the context, and returns the texts to draw in resident fonts. Without an expander the stored data
// is encoded as it stands. In driver-print mode an invalid barcode is not drawn at all.
BarcodeFigureResult drawBarcodeFigure(Figure& figure, RenderContext& context,
                                      const BarcodeDataExpander& expand = {});

} // namespace etiqora
