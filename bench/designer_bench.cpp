// The designer's speed: one frame of dragging a selection of 50 figures (move, render, paint), and the
// time from creating the main window to its first painted picture.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include "app/canvas/label_view.h"
#include "app/shell/main_window.h"
#include "document/figure_templates.h"
#include "document/list_operations.h"
#include "offscreen_application.h"

using namespace etiqora;

namespace {

std::unique_ptr<app::TQLedit> makeWindow(const QTemporaryDir& dir) {
    auto w = std::make_unique<app::TQLedit>(std::make_unique<app::QSettingsStore>(dir.filePath("settings.ini")));
    w->loadFonts();
    return w;
}

// 50 selected figures of the everyday kinds, spread over a 104 mm wide label.
void fill(LabelDocument& d) {
    FigureTemplates templates;
    d.setup.Width = 832;
    d.setup.Length = 600;
    const FigureKind kinds[] = {FigureKind::Text, FigureKind::Bar, FigureKind::Box, FigureKind::Line,
                                FigureKind::Barcode};
    for (int i = 0; i < 50; ++i) {
        Figure f;
        f.kind = kinds[i % 5];
        f.payload = templates.payload(f.kind);
        if (f.kind == FigureKind::Text) {
            f.text = u"\"Shelf 42\"";
            f.payload.setString(text_fields::data, "\"Shelf 42\"");
        }
        Figure& added = d.figures.AppendFigure(std::move(f));
        added.flags = Selected;
        // Rows of five, each figure in a cell of 160 x 56 dots.
        moveFigure(added, (i % 5) * 160 - 30, (i / 5) * 56 - 30);
    }
}

void BM_MoveFiftyFigureSelection(benchmark::State& state) {
    bench::offscreenApplication();
    QTemporaryDir dir;
    auto window = makeWindow(dir);
    fill(window->document());
    window->replaceDocument({});
    window->show();
    app::LabelView* view = window->labelView();
    QPoint at(20, 20); // on the first figure: the press keeps the whole selection
    QTest::mousePress(view, Qt::LeftButton, {}, at);
    const FigurePayload before = window->document().figures.tail()->payload;
    int step = 1;
    for (auto _ : state) {
        at += QPoint(step, 0);
        step = -step;
        QMouseEvent move(QEvent::MouseMove, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(view, &move);
        window->renderLabel();
        view->repaint();
    }
    QTest::mouseRelease(view, Qt::LeftButton, {}, at);
    if (state.iterations() % 2 == 1 && window->document().figures.tail()->payload == before)
        state.SkipWithError("the press did not take the selection along");
    state.counters["figures"] = window->document().figures.CountFigures();
}
BENCHMARK(BM_MoveFiftyFigureSelection)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartToFirstPaint(benchmark::State& state) {
    bench::offscreenApplication();
    QTemporaryDir dir;
    for (auto _ : state) {
        auto window = makeWindow(dir);
        window->show();
        QImage first = window->grab().toImage();
        benchmark::DoNotOptimize(first.constBits());
    }
}
BENCHMARK(BM_StartToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
