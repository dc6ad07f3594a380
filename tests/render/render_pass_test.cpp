// The render pass: clearing, list order, counting, extents written back, driver mode.
#include "document/figure_templates.h"
#include "render/render_pass.h"
#include "render_fixture.h"

namespace etiqora::test {

namespace {

Figure textFigure(int x, int y, int font, const std::string& data, int style = 0) {
    namespace f = text_fields;
    Figure fig;
    fig.kind = FigureKind::Text;
    fig.payload.set(f::x, static_cast<std::int16_t>(x));
    fig.payload.set(f::y, static_cast<std::int16_t>(y));
    fig.payload.set(f::xMul, std::int16_t{1});
    fig.payload.set(f::yMul, std::int16_t{1});
    fig.payload.set(f::font, static_cast<std::int16_t>(font));
    fig.payload.set(f::style, static_cast<std::int16_t>(style));
    fig.payload.setString(f::data, data);
    return fig;
}

} // namespace

TEST_F(RenderTest, RenderPassDrawsEveryFigureAndCountsThem) {
    doc.setup.Width = 300;
    doc.setup.Length = 120;
    label.fillRect(0, 0, label.width(), label.height(), RasterOp::Ink); // stale dots are cleared
    doc.figures.AppendFigure(textFigure(10, 10, 3, "\"First\""));
    doc.addDownloadedFont('A', {0, 0, 8});
    Figure bar;
    bar.kind = FigureKind::Bar;
    doc.figures.AppendFigure(bar);
    doc.figures.AppendFigure(textFigure(10, 50, 1, "\"\""));

    EXPECT_EQ(renderLabel(ctx), 3);
    EXPECT_EQ(ctx.drawnCount, 3);
    EXPECT_EQ(label.width(), 300);
    EXPECT_EQ(label.height(), 120);
    EXPECT_TRUE(ctx.errorCrosses.empty());
    auto it = doc.figures.begin();
    EXPECT_EQ(it->payload.get(text_fields::extent), 5 * 14);
    EXPECT_EQ(std::prev(doc.figures.end())->payload.get(text_fields::extent), 10); // one blank
    EXPECT_FALSE(label.pixel(0, 0)); // nothing of the old fill is left
    EXPECT_GE(inkBox(label).top, 10 - 4);
}

TEST_F(RenderTest, LaterFiguresDrawOverEarlierOnes) {
    doc.setup.Width = 200;
    doc.setup.Length = 80;
    doc.figures.AppendFigure(textFigure(10, 20, 3, "\"X\"", 1));
    doc.figures.AppendFigure(textFigure(10, 20, 3, "\"X\""));
    renderLabel(ctx);
    const Bitmap both = label;
    doc.figures.RemoveFigure(doc.figures.tail());
    renderLabel(ctx);
    // Ink over ink: the plain X adds nothing over its own inverse box except where the box is white.
    EXPECT_GT(both.countBlack(), label.countBlack());
}

TEST_F(RenderTest, DriverRenderLeavesOutTextThatCannotBeExpanded) {
    doc.setup.Width = 300;
    doc.setup.Length = 100;
    doc.figures.AppendFigure(textFigure(10, 10, 3, "V99"));
    renderLabel(ctx);
    EXPECT_GT(label.countBlack(), 0); // "@@@@" on screen
    EXPECT_EQ(doc.figures.head()->payload.get(text_fields::extent), 4 * 14);
    ctx.mode = RenderMode::DriverPrint;
    EXPECT_EQ(renderLabel(ctx), 1);
    EXPECT_EQ(label.countBlack(), 0);
}

} // namespace etiqora::test

namespace etiqora::test {

TEST_F(RenderTest, SymbolsThatCannotBeEncodedLeaveACrossBesideTheDots) {
    doc.setup.Width = 400;
    doc.setup.Length = 300;
    Figure pdf;
    pdf.kind = FigureKind::Pdf417;
    pdf.payload = FigureTemplates().payload(FigureKind::Pdf417);
    pdf.payload.set(pdf417_fields::x, std::int16_t{20});
    pdf.payload.set(pdf417_fields::y, std::int16_t{20});
    pdf.data = "V99"; // not a variable: the expansion fails
    doc.figures.AppendFigure(pdf);
    EXPECT_EQ(renderLabel(ctx), 1);
    ASSERT_EQ(ctx.errorCrosses.size(), 1u);
    const long long withError = label.countBlack();
    EXPECT_GT(withError, 0); // the error symbol
    // The next pass starts without the old crosses.
    doc.figures.head()->data = "\"OK\"";
    renderLabel(ctx);
    EXPECT_TRUE(ctx.errorCrosses.empty());
}

} // namespace etiqora::test

namespace etiqora::test {

// Multipliers come from label files unchecked; 42 variable fields of 64 characters each at the
// horizontal multiplier 32767 sum to about 3e9 dots, past the range of int.
TEST_F(RenderTest, HugeExtentsSaturateInsteadOfWrapping) {
    doc.setup.Width = 300;
    doc.setup.Length = 120;
    VariableSlot& v = doc.variables.variables[0];
    v.length = 64;
    v.setValue(std::string(64, 'W'));
    std::string data;
    for (int i = 0; i < 42; ++i)
        data += "V00";
    for (int rotation : {0, 2}) {
        doc.figures = FigureList();
        Figure fig = textFigure(10, 60, 5, data);
        fig.payload.set(text_fields::xMul, std::int16_t{32767});
        fig.payload.set(text_fields::rotation, static_cast<std::int16_t>(rotation));
        doc.figures.AppendFigure(fig);
        renderLabel(ctx);
        EXPECT_EQ(doc.figures.head()->payload.get(text_fields::extent), 32767) << "rotation " << rotation;
        EXPECT_EQ(label.countBlack(), 0); // every cell is over the 508-dot limit
    }
}

} // namespace etiqora::test
