// TrueType text figures in a render context: anchor plus margins, stored extent, no fonts, nothing to draw.
#include <gtest/gtest.h>

#include "render/truetype/truetype_figure.h"
#include "render/truetype/truetype_text.h"
#include "support/test_paths.h"

using namespace etiqora;

namespace {

TEST(TrueTypeFigure, DrawsAtTheMarginsAndStoresTheExtent) {
    LabelDocument document;
    document.setup.LeftMargin = 24;
    document.setup.TopMargin = 12;
    Bitmap label(400, 200);
    RenderContext context(label, document);
    TrueTypeFonts fonts(std::filesystem::path(test::dataDir()) / "fonts");
    context.trueTypeFonts = &fonts;

    Figure figure;
    figure.kind = FigureKind::TrueTypeText;
    namespace f = true_type_text_fields;
    figure.payload.set(f::x, std::int16_t{10});
    figure.payload.set(f::y, std::int16_t{30});
    figure.payload.set(f::width, std::uint16_t{30});
    figure.payload.set(f::height, std::uint16_t{30});
    figure.payload.set(f::font, std::int16_t{3});
    figure.payload.set(f::style, std::int16_t{4});
    drawTrueTypeTextFigure(figure, context, std::u16string_view(u"0 Figure"));

    Bitmap expected(400, 200);
    TrueTypeTextParams p;
    p.x = 34;
    p.y = 42;
    p.width = p.height = 30;
    p.family = 3;
    p.style = 4;
    const int extent = drawTrueTypeText(expected, fonts, p, u"0 Figure");
    EXPECT_GT(extent, 0);
    EXPECT_EQ(figure.payload.get(f::extent), extent);
    EXPECT_EQ(label, expected);

    // Nothing to draw (a failed expansion for the driver) or no fonts: extent 0, label untouched.
    drawTrueTypeTextFigure(figure, context, std::nullopt);
    EXPECT_EQ(figure.payload.get(f::extent), 0);
    context.trueTypeFonts = nullptr;
    figure.payload.set(f::extent, std::int16_t{99});
    drawTrueTypeTextFigure(figure, context, std::u16string_view(u"X"));
    EXPECT_EQ(figure.payload.get(f::extent), 0);
    EXPECT_EQ(label, expected);
}

} // namespace
