// Opening the figure dialogs: the text dialog with its font list (the slowest, a label with many
// downloaded fonts) and the dialog of every other kind.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/figures/figure_dialogs.h"
#include "document/figure_templates.h"
#include "offscreen_application.h"

using namespace etiqora;

namespace {

// Opens the dialog of the template's figure, shows it with its layout done, and closes it.
void openDialog(benchmark::State& state, FigureKind kind, int downloadedFonts) {
    bench::offscreenApplication();
    LabelDocument document;
    for (int i = 0; i < downloadedFonts; ++i)
        document.addDownloadedFont(static_cast<char>('A' + i), {95, 0, 24, 0});
    FigureTemplates templates;
    app::FigureDialogContext context;
    context.document = &document;
    context.templates = &templates;
    if (kind == FigureKind::QrCode || kind == FigureKind::Aztec || kind == FigureKind::DataMatrix)
        templates.resetTwoDTemplate(kind, 40, 40);
    Figure figure;
    figure.kind = kind;
    figure.payload = templates.payload(kind);
    figure.text = templates.offeredText(kind);
    figure.data = templates.twoDEditingText;
    for (auto _ : state) {
        auto dialog = app::makeFigureDialog(kind, figure, true, context, nullptr);
        dialog->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(dialog->sizeHint());
    }
}

void BM_OpenTextDialog(benchmark::State& state) {
    openDialog(state, FigureKind::Text, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_OpenTextDialog)->Arg(0)->Arg(26)->Unit(benchmark::kMillisecond);

// The argument is the figure kind.
void BM_OpenFigureDialog(benchmark::State& state) {
    openDialog(state, static_cast<FigureKind>(state.range(0)), 0);
}
BENCHMARK(BM_OpenFigureDialog)
    ->ArgName("kind")
    ->DenseRange(1, 5)
    ->DenseRange(7, 13)
    ->Unit(benchmark::kMillisecond);

} // namespace
