// How long the designer's window goes without a turn of its event loop while a printer operation waits
// on a slow printer (every reply held back) or a silent one: Test Print until the printer's acknowledgement
// shows in the progress bar, the memory and file list behind "Files in Printer", the clock of the
// settings dialog and the variables read back "From Printer". A 1 ms timer stamps every turn of the
// event loop. Counters: max_gap_ms, the longest time between two stamps during the operation;
// pump_gap_ms, the longest the link kept the event loop waiting for its next pump; op_ms, the operation's
// whole time; turns, the stamps per operation.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/printer/comm_box.h"
#include "app/printer/printer_session.h"
#include "app/shell/main_window.h"
#include "document/figure_templates.h"
#include "offscreen_application.h"

using namespace etiqora;

namespace {

// etiqora-printer-sim on a free loopback port, ended when this goes.
class VirtualPrinter {
public:
    explicit VirtualPrinter(const QString& fault) {
        process_.start(ETIQORA_PRINTER_SIM_PATH, {"--port", "0", "--fault", fault});
        if (!process_.waitForStarted(5000)) return;
        while (!process_.canReadLine() && process_.waitForReadyRead(5000)) {}
        const QString first = QString::fromUtf8(process_.readLine()).trimmed();
        if (first.startsWith("listening on 127.0.0.1:")) port_ = first.section(':', 1).toUShort();
    }
    ~VirtualPrinter() {
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
    }
    quint16 port() const { return port_; }

private:
    QProcess process_;
    quint16 port_ = 0;
};

// Stamps every turn of the event loop between start() and stop(); the longest time between two stamps
// is the longest the window could not repaint or answer input. Apart from it: the longest the link spent
// outside the event loop before a call of its pump, since the start, the last pump or the last turn.
class TurnGaps {
public:
    TurnGaps() {
        beat_.setTimerType(Qt::PreciseTimer);
        beat_.setInterval(1);
        QObject::connect(&beat_, &QTimer::timeout, [this] { stamp(); });
    }
    void start() {
        maxGap_ = maxOutside_ = turns_ = last_ = pumpEnd_ = 0;
        clock_.start();
        beat_.start();
    }
    void stop() {
        stamp();
        beat_.stop();
        elapsed_ = clock_.nsecsElapsed();
        pumpEnd_ = -1;
    }
    // Wraps the link's pump so that every call is seen.
    void watch(link::PrinterLink& link) {
        link.setPump([this, pump = link.pump()] {
            if (pumpEnd_ >= 0)
                maxOutside_ = std::max(maxOutside_, clock_.nsecsElapsed() - std::max(pumpEnd_, last_));
            pump();
            if (beat_.isActive()) pumpEnd_ = clock_.nsecsElapsed();
        });
    }
    double maxGapMs() const { return static_cast<double>(maxGap_) / 1e6; }
    double maxOutsideMs() const { return static_cast<double>(maxOutside_) / 1e6; }
    double elapsedMs() const { return static_cast<double>(elapsed_) / 1e6; }
    qint64 turns() const { return turns_; }

private:
    void stamp() {
        const qint64 now = clock_.nsecsElapsed();
        maxGap_ = std::max(maxGap_, now - last_);
        last_ = now;
        ++turns_;
    }
    QTimer beat_;
    QElapsedTimer clock_;
    qint64 last_ = 0, maxGap_ = 0, maxOutside_ = 0, elapsed_ = 0, turns_ = 0, pumpEnd_ = -1;
};

// Runs the event loop until `done` or `timeoutMs`; the loop wakes at every turn the meter's timer brings,
// so waiting here adds no gap of its own.
bool runUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Calls `answer` once with the modal window named `name` when it shows.
class OnModal {
public:
    OnModal(const char* name, std::function<void(QDialog*)> answer) {
        look_.setInterval(2);
        QObject::connect(&look_, &QTimer::timeout, [this, name, answer = std::move(answer)] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != name) return;
            look_.stop();
            seen = true;
            answer(dialog);
        });
        look_.start();
    }
    bool seen = false;

private:
    QTimer look_;
};

void click(QWidget* dialog, const char* button) {
    dialog->findChild<QPushButton*>(button)->click();
}

struct Window {
    QTemporaryDir dir;
    std::unique_ptr<app::TQLedit> window;

    explicit Window(quint16 port) {
        bench::offscreenApplication();
        window = std::make_unique<app::TQLedit>(
            std::make_unique<app::QSettingsStore>(dir.filePath("settings.ini")));
        window->loadFonts();
        window->settings().UseLAN = 1;
        window->settings().TCP_Address = "127.0.0.1";
        window->settings().TCP_Port = port;
        window->settings().PrinterType = 3; // the virtual printer is a QM-300X
        window->show();
    }
    // True when the last operation ended in the communication box's "No printer response"; the box is
    // closed for the next one.
    bool noResponse() {
        app::TCommBox* box = window->printer().ui().box();
        const bool failed = box->inError();
        box->hide();
        return failed;
    }
};

// One printer operation of the designer: `run` does it once with `meter` running while it waits, and
// says whether it came to its end (the dialog it opens, the acknowledgement it waits for).
struct Operation {
    const char* name;
    std::function<void(Window&)> prepare;
    std::function<bool(Window&, TurnGaps&)> run;
    // A silent printer shows in the communication box ("No printer response"), not in the dialog itself.
    bool boxReportsSilence = true;
};

void oneText(Window& w) {
    FigureTemplates templates;
    Figure f;
    f.kind = FigureKind::Text;
    f.payload = templates.payload(f.kind);
    f.text = u"\"Shelf 42\"";
    f.payload.setString(text_fields::data, "\"Shelf 42\"");
    w.window->document().figures.AppendFigure(std::move(f));
    w.window->renderLabel();
}

// The " Print" button of Test Print, until the printer's acknowledgement shows as 1 / 1.
bool testPrint(Window& w, TurnGaps& meter) {
    bool printed = false;
    OnModal dialog("TestPrintDlg", [&](QDialog* d) {
        d->findChild<QLineEdit*>("CopiesBox")->setText("1");
        meter.start();
        click(d, "PrintBt");
        printed = runUntil([&] { return w.window->statusField(1) == "1 / 1 (100%)"; }, 10000);
        meter.stop();
        d->reject();
    });
    w.window->action("TestPrintM")->trigger();
    return dialog.seen && printed;
}

// "Files in Printer": the printer's memory and file list read until the tree shows it.
bool filesInPrinter(Window& w, TurnGaps& meter) {
    OnModal tree("PrinterTreeDlg", [&](QDialog* d) {
        meter.stop();
        d->reject();
    });
    meter.start();
    w.window->action("FilesInPrinterM")->trigger();
    if (!tree.seen) meter.stop();
    return tree.seen;
}

// A button of a dialog that asks the printer and answers in the dialog itself.
std::function<bool(Window&, TurnGaps&)> askInDialog(const char* entry, const char* dialogName,
                                                    const char* button) {
    return [=](Window& w, TurnGaps& meter) {
        OnModal dialog(dialogName, [&](QDialog* d) {
            meter.start();
            click(d, button);
            meter.stop();
            d->reject();
        });
        w.window->action(entry)->trigger();
        return dialog.seen;
    };
}

const Operation operations[] = {
    {"Test Print", oneText, testPrint},
    {"Files in Printer", [](Window&) {}, filesInPrinter},
    {"Get Clock", [](Window&) {}, askInDialog("SettingsM", "SettingsDlg", "GetClock"), false},
    {"From Printer", [](Window&) {}, askInDialog("DefineVarsM", "VarCntDlg", "FromPrBt")},
};

// Arguments: the operation, and the printer's fault: 0 slow replies (200 ms), 1 silence.
void BM_PrinterWait(benchmark::State& state) {
    const Operation& operation = operations[state.range(0)];
    const bool silent = state.range(1) == 1;
    VirtualPrinter printer(silent ? "silence" : "slow:200");
    if (printer.port() == 0) {
        state.SkipWithError("the virtual printer did not start");
        return;
    }
    Window w(printer.port());
    operation.prepare(w);
    TurnGaps meter;
    meter.watch(w.window->printer().link());
    double maxGap = 0, maxOutside = 0, total = 0;
    qint64 turns = 0;
    for (auto _ : state) {
        const bool ended = operation.run(w, meter);
        // A slow printer answers everything in the end; a silent one ends each wait in "No printer
        // response".
        if (w.noResponse() != (silent && operation.boxReportsSilence) || (!silent && !ended))
            state.SkipWithError(silent ? "the silent printer was not reported" : "the operation did not end");
        maxGap = std::max(maxGap, meter.maxGapMs());
        maxOutside = std::max(maxOutside, meter.maxOutsideMs());
        total += meter.elapsedMs();
        turns += meter.turns();
    }
    state.SetLabel(std::string(operation.name) + (silent ? ", silent printer" : ", slow replies"));
    state.counters["max_gap_ms"] = maxGap;
    state.counters["pump_gap_ms"] = maxOutside;
    state.counters["op_ms"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    state.counters["turns"] =
        benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PrinterWait)
    ->ArgsProduct({{0, 1, 2, 3}, {0}})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PrinterWait)
    ->ArgsProduct({{1, 2, 3}, {1}})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
