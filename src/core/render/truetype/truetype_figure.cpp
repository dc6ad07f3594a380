// TrueType text figure: payload fields to drawing parameters, extent back into the payload.
#include "render/truetype/truetype_figure.h"

#include "render/truetype/truetype_text.h"

namespace etiqora {

void drawTrueTypeTextFigure(Figure& figure, RenderContext& context, std::optional<std::u16string_view> text) {
    namespace f = true_type_text_fields;
    const FigurePayload& p = figure.payload;
    TrueTypeTextParams params;
    params.x = p.get(f::x) + context.originX();
    params.y = p.get(f::y) + context.originY();
    params.width = p.get(f::width);
    params.height = p.get(f::height);
    params.family = p.get(f::font);
    params.style = p.get(f::style);
    params.rotation = p.get(f::rotation);
    params.spacing = p.get(f::spacing);
    int extent = 0;
    if (text && context.trueTypeFonts)
        extent = drawTrueTypeText(context.label, *context.trueTypeFonts, params, *text);
    figure.payload.set(f::extent, static_cast<std::int16_t>(extent));
}

} // namespace etiqora
