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

struct TextFixture {
    LabelDocument document;
    Bitmap label{600, 200};
    RenderContext context{label, document};
    TrueTypeFonts fonts{std::filesystem::path(test::dataDir()) / "fonts"};
    Figure figure;
    TextFixture() {
        context.trueTypeFonts = &fonts;
        figure.kind = FigureKind::TrueTypeText;
        figure.payload.set(true_type_text_fields::x, std::int16_t{20});
        figure.payload.set(true_type_text_fields::y, std::int16_t{40});
        figure.payload.set(true_type_text_fields::width, std::uint16_t{32});
        figure.payload.set(true_type_text_fields::height, std::uint16_t{32});
        figure.payload.set(true_type_text_fields::font, std::int16_t{2});
    }
    // The label as the same text given directly draws it.
    Bitmap drawnDirectly(std::u16string_view text) {
        Bitmap b(600, 200);
        TrueTypeTextParams p;
        p.x = 20;
        p.y = 40;
        p.width = p.height = 32;
        p.family = 2;
        drawTrueTypeText(b, fonts, p, text);
        return b;
    }
};

TEST(TrueTypeFigure, TextFollowsTheCodePage) {
    // UTF-8 data with the UTF-8 code page, Windows-1252 bytes with code page 7: the same letters.
    TextFixture utf8;
    utf8.document.setup.Language = 99;
    utf8.figure.payload.setString(true_type_text_fields::data, "\"Gr\xC3\xB6\xC3\x9F"
                                                               "e\"");
    EXPECT_EQ(trueTypeFigureText(utf8.figure, utf8.context), u"Gr\u00F6\u00DFe");
    drawTrueTypeTextFigure(utf8.figure, utf8.context);
    EXPECT_EQ(utf8.label, utf8.drawnDirectly(u"Gr\u00F6\u00DFe"));

    TextFixture cp1252;
    cp1252.document.setup.Language = 7;
    cp1252.figure.payload.setString(true_type_text_fields::data, "\"Gr\xF6\xDF"
                                                                 "e\"");
    drawTrueTypeTextFigure(cp1252.figure, cp1252.context);
    EXPECT_EQ(cp1252.label, utf8.label);
    EXPECT_EQ(cp1252.figure.payload.get(true_type_text_fields::extent),
              utf8.figure.payload.get(true_type_text_fields::extent));
}

TEST(TrueTypeFigure, FailedExpansionShowsMarksOnScreenAndNothingForTheDriver) {
    TextFixture screen;
    screen.figure.payload.setString(true_type_text_fields::data, "\"A\" \"B\"");
    drawTrueTypeTextFigure(screen.figure, screen.context);
    EXPECT_EQ(screen.label, screen.drawnDirectly(u"@@@@"));
    EXPECT_GT(screen.figure.payload.get(true_type_text_fields::extent), 0);

    TextFixture driver;
    driver.context.mode = RenderMode::DriverPrint;
    driver.figure.payload.setString(true_type_text_fields::data, "\"A\" \"B\"");
    drawTrueTypeTextFigure(driver.figure, driver.context);
    EXPECT_EQ(driver.label.countBlack(), 0);
    EXPECT_EQ(driver.figure.payload.get(true_type_text_fields::extent), 0);
}

} // namespace
