// Aztec, Data Matrix and TrueType text figures drawn from arbitrary payload bytes, as a label file may hold.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "document/label_document.h"
#include "render/render_context.h"
#include "render/truetype/truetype_figure.h"
#include "render/truetype/truetype_fonts.h"
#include "render/zint/zint_figures.h"

using namespace etiqora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static TrueTypeFonts fonts(std::string(ETIQORA_SOURCE_DATA_DIR) + "/fonts");
    if (size < PayloadSize) return 0;
    LabelDocument document;
    document.setup.LeftMargin = bytes[0] % 64;
    document.setup.TopMargin = bytes[1] % 64;
    Bitmap label(832, 600);
    RenderContext context(label, document);
    context.trueTypeFonts = &fonts;

    Figure figure;
    std::memcpy(figure.payload.bytes().data(), bytes, PayloadSize);
    const std::string data(reinterpret_cast<const char*>(bytes) + PayloadSize, size - PayloadSize);
    const Figure original = figure;

    figure.kind = FigureKind::Aztec;
    drawAztecFigure(figure, context, std::string_view(data));
    figure = original;
    figure.kind = FigureKind::DataMatrix;
    drawDataMatrixFigure(figure, context, std::string_view(data));
    figure = original;
    figure.kind = FigureKind::TrueTypeText;
    std::u16string text;
    for (std::size_t i = 0; i + 1 < data.size(); i += 2)
        text.push_back(static_cast<char16_t>(data[i] | (static_cast<unsigned char>(data[i + 1]) << 8)));
    drawTrueTypeTextFigure(figure, context, std::u16string_view(text));
    return 0;
}
