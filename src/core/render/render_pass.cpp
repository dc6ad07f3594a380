// The render pass and its one dispatch by figure kind.
#include "render/render_pass.h"

#include "render/text_draw.h"

namespace etiqora {

int renderLabel(RenderContext& ctx) {
    const LabelSetup& setup = ctx.document.setup;
    if (ctx.label.width() != setup.Width || ctx.label.height() != setup.Length)
        ctx.label = Bitmap(std::max(setup.Width, 0), std::max(setup.Length, 0));
    else
        ctx.label.clear();
    ctx.drawnCount = 0;
    ctx.errorCrosses.clear();

    for (Figure& figure : ctx.document.figures) {
        switch (figure.kind) {
        case FigureKind::Text:
            ctx.graphicsOutput = nullptr;
            drawTextFigure(figure, ctx);
            break;
        case FigureKind::Barcode:
            ctx.graphicsOutput = nullptr;
            // drawBarcodeFigure(figure, ctx);  (linear barcodes)
            break;
        case FigureKind::Bar:
        case FigureKind::Line:
        case FigureKind::Box:
        case FigureKind::RoundBox:
        case FigureKind::Ellipse:
            // drawShapeFigure(figure, ctx);  (shapes)
            break;
        case FigureKind::Picture:
            // drawPictureFigure(figure, ctx);  (pictures)
            break;
        case FigureKind::DownloadedFont:
            continue; // never drawn and not counted
        case FigureKind::Pdf417:
            // drawPdf417Figure(figure, ctx);
            break;
        case FigureKind::QrCode:
            // drawQrCodeFigure(figure, ctx);
            break;
        case FigureKind::Aztec:
        case FigureKind::DataMatrix:
            // When encoding fails the renderer draws its error symbol and then adds the red cross
            // (x + 3, y + 3)-(x + w - 6, y + h - 6), pen width 3, to ctx.errorCrosses:
            // drawZintFigure(figure, ctx);
            break;
        case FigureKind::TrueTypeText:
            // drawTrueTypeTextFigure(figure, ctx);  (stores its extent in the figure)
            break;
        }
        ++ctx.drawnCount;
    }
    return ctx.drawnCount;
}

} // namespace etiqora
