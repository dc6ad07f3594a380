// The designer's print dialogs against the virtual printer: Print of the loaded form in sets and copies,
// Test Print with values typed before it, Continue after the paper ran out, the progress in the status
// line counted from the printer's acknowledgements, and a printer that stays silent or is gone.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <filesystem>
#include <functional>

#include "app/gui_support.h"
#include "app/gui_test_support.h"
#include "app/printer_designer.h"
#include "app/printer/comm_box.h"
#include "app/printer/print_progress.h"
#include "app/printer/printer_session.h"
#include "app/printer/wprint_dlg.h"
#include "app/shell/tool_panel.h"
#include "document/figure_payload.h"
#include "link/operations/label_transfer.h"
#include "link/operations/printer_queries.h"
#include "link/printed_labels.h"
#include "link/virtual_printer.h"
#include "render/data_dir.h"
#include "render/render_png.h"
#include "render/screen_fonts.h"
#include "link_gui/modal_watch.h"
#include "support/counter_label.h"

namespace etiqora {
namespace {

using link::testing::readFile;
using link::testing::VirtualPrinter;
using test::ModalWatch;

void setField(QWidget* dialog, const char* name, const QString& text) {
    dialog->findChild<QLineEdit*>(name)->setText(text);
}

void click(QWidget* dialog, const char* button) {
    dialog->findChild<QPushButton*>(button)->click();
}

// The counter label with variable 0 ("Name", value "Old") printed below the counter.
LabelDocument labelWithValues() {
    LabelDocument label = test::counterLabel();
    VariableSlot& v = label.variables.variables[0];
    v.defined = 1;
    v.length = 10;
    v.setPrompt("Name");
    v.setValue("Old");
    v.setValueText(u"Old");
    namespace t = text_fields;
    Figure text = *label.figures.head();
    text.payload.set(t::y, std::int16_t{160});
    text.payload.set(t::xMul, std::int16_t{2});
    text.payload.set(t::yMul, std::int16_t{2});
    text.payload.setString(t::data, "V00");
    label.figures.AppendFigure(text);
    return label;
}

class PrintDialogs : public ::testing::Test {
protected:
    void start(QStringList arguments = {}) {
        printer = std::make_unique<VirtualPrinter>(QStringList{"--out", out.path()} + arguments);
        ASSERT_NE(printer->port(), 0) << "the virtual printer did not start";
        test::pointAtPrinter(*d.window, printer->port());
        d.window->settings().PrinterType = 2;
    }
    const link::PrinterContext& context() { return d.window->printer().context(d.window->settings()); }
    // The label becomes the designer's and is stored in the printer as its loaded form `name`.
    void storeLabel(const LabelDocument& label, const char* name) {
        d.document() = label;
        d.window->renderLabel();
        ASSERT_TRUE(link::SendFormStream(context(), label, CommandSettings{}, name));
    }
    void printUntilPaperOut(int printerType);
    // Every look for waiting bytes lasts longer than the printer takes to answer.
    void lookForAcksLong() {
        link::LinkTimeouts timeouts = link::testing::testTimeouts();
        timeouts.availablePoll = 200;
        d.window->printer().link().setTimeouts(timeouts);
    }
    QString progressText() const { return d.window->statusField(1); }
    // What a failed wait shows: the progress and the communication box.
    std::string state() const {
        app::TCommBox* box = commBox();
        return "progress \"" + progressText().toStdString() + "\", box \"" +
               (box ? box->text().toStdString() + (box->inError() ? "\" in error" : "\"") : "none\"");
    }
    bool progressReaches(const QString& text) {
        return QTest::qWaitFor([&] { return progressText() == text; }, 10000);
    }
    struct ValuesPrint {
        bool reached = false;  // the bar showed the expected progress
        QString counterAfter;  // the counter the values dialog shows after the print
    };
    // Opens the values dialog from a print dialog, lets `fill` type the values, prints, waits for the bar
    // to show `progress`, then closes both dialogs.
    ValuesPrint printThroughValues(QWidget* dialog, const std::function<void(QTableWidget&)>& fill,
                                   const QString& progress) {
        ValuesPrint result;
        ModalWatch values("NewVarDlg", [&](QWidget* valuesDialog) {
            auto* grid = valuesDialog->findChild<QTableWidget*>("VarGrid");
            fill(*grid);
            click(valuesDialog, "PrintBt");
            result.reached = progressReaches(progress);
            result.counterAfter = grid->item(1, 1)->text();
            click(valuesDialog, "OkBt");
        });
        click(dialog, "VarBt");
        EXPECT_TRUE(values.seen);
        static_cast<QDialog*>(dialog)->reject();
        return result;
    }
    QString png(int number) const {
        return out.filePath(QString("label-%1.png").arg(number, 4, 10, QChar('0')));
    }
    // The label drawn here with value 0 and counter 0 as given.
    std::string rendered(LabelDocument label, const std::string& v00, const std::string& c0) {
        label.variables.variables[0].setValue(v00);
        label.variables.counters[0].setValue(c0);
        ScreenFonts fonts;
        fonts.loadAll(0, dataDirectory());
        const QString path = out.filePath("expected.png");
        EXPECT_TRUE(renderToPng(label, fonts, RenderPngOptions{}, path.toStdString()).written);
        return readFile(path.toStdString());
    }
    app::TCommBox* commBox() const { return d.window->findChild<app::TCommBox*>("CommBox"); }

    test::Designer d;
    QTemporaryDir out;
    std::unique_ptr<VirtualPrinter> printer;
};

TEST_F(PrintDialogs, PrintOfTheLoadedFormPrintsSetsTimesCopiesAndCountsTheAcks) {
    start();
    storeLabel(test::counterLabel(), "JOB");
    QString caption;
    bool reached = false;
    ModalWatch watch("WPrintDlg", [&](QWidget* dialog) {
        caption = dialog->windowTitle();
        test::saveScreenshot(*dialog, "print_dialog.png");
        EXPECT_EQ(progressText(), "0 / 1 (0%)");
        setField(dialog, "SetsBox", "2");
        setField(dialog, "CopiesBox", "3");
        click(dialog, "PrintBt");
        reached = progressReaches("6 / 6 (100%)");
        EXPECT_TRUE(d.window->progress().running());
        static_cast<QDialog*>(dialog)->reject();
    });
    d.trigger("PrintLabelM");
    ASSERT_TRUE(watch.seen);
    EXPECT_EQ(caption, "Print - JOB");
    EXPECT_TRUE(reached) << state();
    EXPECT_EQ(printer->printedLabels(6), 6);
    EXPECT_TRUE(QFile::exists(png(6)));
    EXPECT_FALSE(QFile::exists(png(7)));
    // Closing the dialog stops the timer and clears the bar; the printer's counter (reported empty)
    // advanced by the two sets.
    EXPECT_FALSE(d.window->progress().running());
    EXPECT_EQ(progressText(), "");
    EXPECT_EQ(d.document().variables.counters[0].valueString(), "2");
    EXPECT_EQ(d.document().variables.counters[0].promptString(), "No");
}

TEST_F(PrintDialogs, EveryOpenerOpensItsDialog) {
    start();
    storeLabel(test::counterLabel(), "JOB");
    // Type 0 is not asked where a job stopped, so Continue opens without a paused job.
    d.window->settings().PrinterType = 0;
    struct Opener {
        const char* dialog;
        std::function<void()> open;
        const char* name;
    };
    auto key = [this](QKeySequence sequence) {
        return [this, sequence] {
            // A closed dialog hands the activation back only when the event loop runs.
            d.window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(d.window.get()));
            QTest::keySequence(d.window.get(), sequence);
        };
    };
    auto button = [this](app::ToolButton b) {
        return [this, b] { d.window->toolPanel()->button(b)->click(); };
    };
    const Opener openers[] = {
        {"TestPrintDlg", [this] { d.trigger("TestPrintM"); }, "Test Print entry"},
        {"TestPrintDlg", key(QKeySequence(Qt::Key_F2)), "F2"},
        {"TestPrintDlg", button(app::ToolButton::TestPrint), "Test print button"},
        {"WPrintDlg", [this] { d.trigger("PrintLabelM"); }, "Print entry"},
        {"WPrintDlg", key(QKeySequence(Qt::Key_F3)), "F3"},
        {"WPrintDlg", button(app::ToolButton::Print), "Print button"},
        {"ContPrintDlg", [this] { d.trigger("ContinuePrintM"); }, "Continue Print entry"},
        {"ContPrintDlg", key(QKeySequence(Qt::CTRL | Qt::Key_P)), "Ctrl+P"},
    };
    for (const Opener& o : openers) {
        ModalWatch watch(o.dialog, [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
        o.open();
        EXPECT_TRUE(watch.seen) << o.name;
    }
}

TEST_F(PrintDialogs, TestPrintSendsTheValuesTypedBeforeIt) {
    start();
    const LabelDocument label = labelWithValues();
    d.document() = label;
    ValuesPrint printed;
    ModalWatch watch("TestPrintDlg", [&](QWidget* dialog) {
        setField(dialog, "CopiesBox", "2");
        test::saveScreenshot(*dialog, "test_print_dialog.png");
        printed = printThroughValues(
            dialog, [](QTableWidget& grid) { grid.item(0, 1)->setText("Hello"); }, "2 / 2 (100%)");
    });
    d.trigger("TestPrintM");
    ASSERT_TRUE(watch.seen);
    EXPECT_TRUE(printed.reached) << state();
    EXPECT_EQ(printer->printedLabels(2), 2);
    EXPECT_EQ(readFile(png(1).toStdString()), rendered(label, "Hello", "1"));
    EXPECT_NE(readFile(png(1).toStdString()), rendered(label, "Old", "1"));
    // The value stays the label's, and the counter went on by one set.
    EXPECT_EQ(printed.counterAfter, "2");
    EXPECT_EQ(d.document().variables.variables[0].valueString(), "Hello");
    EXPECT_EQ(d.document().variables.counters[0].valueString(), "2");
}

TEST_F(PrintDialogs, ValuesOfTheLoadedFormArePrintedInSetsAndTheCounterGoesOn) {
    start();
    const LabelDocument label = labelWithValues();
    storeLabel(label, "SHELF");
    ValuesPrint printed;
    ModalWatch watch("WPrintDlg", [&](QWidget* dialog) {
        setField(dialog, "SetsBox", "3");
        setField(dialog, "CopiesBox", "1");
        printed = printThroughValues(
            dialog,
            [](QTableWidget& grid) {
                EXPECT_EQ(grid.item(0, 0)->text(), "Name"); // the definitions the printer reported
                grid.item(0, 1)->setText("Pears");
                grid.item(1, 1)->setText("5");
            },
            "3 / 3 (100%)");
    });
    d.trigger("PrintLabelM");
    ASSERT_TRUE(watch.seen);
    EXPECT_TRUE(printed.reached) << state();
    EXPECT_EQ(printer->printedLabels(3), 3);
    EXPECT_EQ(readFile(png(1).toStdString()), rendered(label, "Pears", "5"));
    EXPECT_EQ(readFile(png(3).toStdString()), rendered(label, "Pears", "7"));
    EXPECT_EQ(printed.counterAfter, "8");
    EXPECT_EQ(d.document().variables.counters[0].valueString(), "8");
}

// After a print the progress timer looks for acknowledgements. What Select Form then asks the printer
// (its forms, and the chosen form's contents, name and variables) is still answered to Select Form, from
// a slow printer and with looks for acknowledgements as long as its answers take.
TEST_F(PrintDialogs, SelectFormAfterAPrintGetsThePrintersReplies) {
    start({"--fault", "slow:150"});
    lookForAcksLong();
    storeLabel(test::counterLabel(), "FIRST");
    storeLabel(test::counterLabel(), "SECOND"); // the printer's loaded form
    bool printed = false, runningInSelect = true, runningAfter = true;
    QStringList listed;
    QString caption;
    ModalWatch watch("WPrintDlg", [&](QWidget* dialog) {
        click(dialog, "PrintBt");
        printed = progressReaches("1 / 1 (100%)");
        ModalWatch select("StoreAsDlg", [&](QWidget* selection) {
            runningInSelect = d.window->progress().running();
            auto* list = selection->findChild<QListWidget*>("NameList");
            for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
            QTest::keyClicks(selection->findChild<QLineEdit*>("NameEd"), "FIRST");
            click(selection, "StoreBt");
        });
        // Changes the variables brought to the label are not saved.
        ModalWatch question("MsgBoxDlg", [](QWidget* box) { static_cast<QDialog*>(box)->reject(); });
        click(dialog, "SelectFormBt");
        caption = dialog->windowTitle();
        runningAfter = d.window->progress().running();
        static_cast<QDialog*>(dialog)->reject();
    });
    d.trigger("PrintLabelM");
    ASSERT_TRUE(watch.seen);
    EXPECT_TRUE(printed) << state();
    listed.sort();
    EXPECT_EQ(listed.join(",").toStdString(), "FIRST,SECOND");
    EXPECT_EQ(caption.toStdString(), "Print - FIRST") << state();
    EXPECT_FALSE(runningInSelect);
    EXPECT_FALSE(runningAfter);
}

// While the timer runs, printer operations still get their replies: it looks for acknowledgements only
// between operations.
TEST_F(PrintDialogs, OperationsWhileTheProgressTimerRunsGetTheirReplies) {
    start({"--fault", "slow:150"});
    lookForAcksLong();
    storeLabel(test::counterLabel(), "FIRST");
    d.window->progress().run(0, 5);
    struct Query {
        const char* name;
        std::function<std::string()> ask;
        std::string answer;
    };
    const Query queries[] = {
        {"form name", [this] { return link::QueryFormName(context()).value_or("no reply"); }, "FIRST"},
        {"forms",
         [this] {
             const auto names = link::ReceiveNameList(context(), link::ObjectKind::Forms);
             return names && names->size() == 1 ? names->front() : "no list of one form";
         },
         "FIRST"},
        {"variables",
         [this] {
             const auto records = link::ReceiveVariableRecords(context());
             return records ? std::to_string(records->size()) + " records" : "no reply";
         },
         "1 records"},
    };
    for (const Query& q : queries) {
        EXPECT_EQ(q.ask(), q.answer) << q.name;
        EXPECT_TRUE(d.window->progress().running()) << q.name;
    }
    EXPECT_EQ(progressText(), "0 / 5 (0%)");
}

TEST_F(PrintDialogs, TestPrintOfAnEmptyLabelIsRefused) {
    start();
    auto box = test::answerNextMessageBox();
    ModalWatch watch("TestPrintDlg", [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    d.trigger("TestPrintM");
    EXPECT_FALSE(watch.seen);
    EXPECT_EQ(box->text, "Label is empty");
}

// Prints 3 sets of 2 copies on a printer whose paper runs out after the fourth label.
void PrintDialogs::printUntilPaperOut(int printerType) {
    start({"--fault", "paperout:4"});
    d.window->settings().PrinterType = printerType;
    storeLabel(test::counterLabel(), "JOB");
    ModalWatch print("WPrintDlg", [&](QWidget* dialog) {
        setField(dialog, "SetsBox", "3");
        setField(dialog, "CopiesBox", "2");
        click(dialog, "PrintBt");
        EXPECT_TRUE(progressReaches("4 / 6 (66%)")) << state();
        static_cast<QDialog*>(dialog)->reject();
    });
    d.trigger("PrintLabelM");
    ASSERT_TRUE(print.seen);
    EXPECT_EQ(printer->printedLabels(4), 4);
    EXPECT_EQ(progressText(), "");
}

TEST_F(PrintDialogs, ContinueAfterThePaperRanOutPrintsTheRest) {
    printUntilPaperOut(2);
    QImage bar;
    bool reached = false;
    ModalWatch resume("ContPrintDlg", [&](QWidget* dialog) {
        EXPECT_EQ(progressText(), "4 / 6 (66%)"); // where the printer says the job stopped
        bar = d.window->findChild<QLabel*>("StatusField1")->grab().toImage();
        test::saveScreenshot(*d.window, "continue_progress.png");
        test::saveScreenshot(*dialog, "continue_dialog.png");
        click(dialog, "OkBt");
        reached = progressReaches("6 / 6 (100%)");
        click(dialog, "CloseBt");
    });
    d.trigger("ContinuePrintM");
    ASSERT_TRUE(resume.seen);
    EXPECT_TRUE(reached) << state();
    EXPECT_EQ(printer->printedLabels(6), 6);
    EXPECT_EQ(progressText(), "");
    // Two thirds of the bar are sky blue, the last third is not.
    ASSERT_FALSE(bar.isNull());
    const int inner = bar.width() - 8;
    EXPECT_EQ(bar.pixelColor(4 + inner / 10, 5), QColor(166, 202, 240));
    EXPECT_NE(bar.pixelColor(4 + inner * 9 / 10, 5), QColor(166, 202, 240));

    // Nothing is left to continue: the dialog does not open.
    ModalWatch again("ContPrintDlg", [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    d.trigger("ContinuePrintM");
    EXPECT_FALSE(again.seen);
}

TEST_F(PrintDialogs, ContinueOnAPrinterNotAskedWhereItStoppedKeepsTheCountsOfTheLastPrint) {
    printUntilPaperOut(0);
    bool reached = false;
    ModalWatch resume("ContPrintDlg", [&](QWidget* dialog) {
        EXPECT_EQ(progressText(), "4 / 6 (66%)");
        click(dialog, "OkBt");
        reached = progressReaches("6 / 6 (100%)");
        click(dialog, "CloseBt");
    });
    d.trigger("ContinuePrintM");
    ASSERT_TRUE(resume.seen);
    EXPECT_TRUE(reached) << state();
    EXPECT_EQ(printer->printedLabels(6), 6);
}

// A silent printer and a LAN printer that cannot be reached both give "No printer response", once the
// time-out has passed, and the window keeps running while it waits.
TEST_F(PrintDialogs, SilentOrMissingPrinterGivesNoPrinterResponseWithoutFreezingTheWindow) {
    struct Case {
        const char* entry;
        const char* dialog;
        int printerType;
        bool silent; // answers nothing, or is not there at all
    };
    const Case cases[] = {{"PrintLabelM", "WPrintDlg", 2, true},
                          {"ContinuePrintM", "ContPrintDlg", 2, true},
                          {"PrintLabelM", "WPrintDlg", 2, false},
                          {"ContinuePrintM", "ContPrintDlg", 2, false},
                          {"ContinuePrintM", "ContPrintDlg", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + ", type " + std::to_string(c.printerType) +
                     (c.silent ? ", silent" : ", missing"));
        start(c.silent ? QStringList{"--fault", "silence"} : QStringList{});
        d.window->settings().PrinterType = c.printerType;
        if (!c.silent) printer->stop();
        int ticks = 0;
        QTimer beat;
        QObject::connect(&beat, &QTimer::timeout, [&] { ++ticks; });
        beat.start(10);
        ModalWatch watch(c.dialog, [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
        QElapsedTimer clock;
        clock.start();
        d.trigger(c.entry);
        const qint64 waited = clock.elapsed();
        EXPECT_FALSE(watch.seen);
        EXPECT_LT(waited, 4 * link::testing::testTimeouts().reply);
        ASSERT_NE(commBox(), nullptr);
        EXPECT_TRUE(commBox()->isVisible());
        EXPECT_TRUE(commBox()->inError());
        EXPECT_EQ(commBox()->text(), "No printer response");
        if (c.silent) EXPECT_GT(ticks, 5); // the window kept running while it waited
        commBox()->hide();
        d.window->printer().link().Disconnect();
    }
}

TEST_F(PrintDialogs, TestPrintToAMissingPrinterIsReportedAndKeepsTheCounters) {
    start();
    printer->stop();
    d.document() = labelWithValues();
    ModalWatch watch("TestPrintDlg", [&](QWidget* dialog) {
        click(dialog, "PrintBt");
        EXPECT_TRUE(commBox()->inError());
        EXPECT_EQ(commBox()->text(), "No printer response");
        static_cast<QDialog*>(dialog)->reject();
    });
    d.trigger("TestPrintM");
    ASSERT_TRUE(watch.seen);
    EXPECT_EQ(d.document().variables.counters[0].valueString(), "1");
    EXPECT_EQ(progressText(), "");
}

// The printer goes away while the Continue dialog is open: OK resumes nothing, keeps the progress where
// it was and says the printer did not answer.
TEST_F(PrintDialogs, ContinueToAPrinterGoneMeanwhileKeepsTheProgress) {
    printUntilPaperOut(2);
    QString after;
    QString boxText;
    bool running = true;
    ModalWatch resume("ContPrintDlg", [&](QWidget* dialog) {
        printer->stop();
        click(dialog, "OkBt");
        QTest::qWait(50);
        after = progressText();
        running = d.window->progress().running();
        if (commBox() && commBox()->isVisible()) boxText = commBox()->text();
        click(dialog, "CloseBt");
    });
    d.trigger("ContinuePrintM");
    ASSERT_TRUE(resume.seen);
    EXPECT_EQ(after, "4 / 6 (66%)");
    EXPECT_FALSE(running);
    EXPECT_EQ(boxText, "No printer response") << state();
}

TEST(PrintDialogFields, SetsAndCopiesKeepOnlyCountsFrom1To999) {
    test::application();
    struct Case {
        const char* typed;
        int kept;
    } cases[] = {{"12", 12}, {" 7 ", 7}, {"999", 999}, {"0", 5}, {"1000", 5}, {"-3", 5}, {"abc", 5}, {"", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        app::PrintCounts counts{5, 5, "FORM"};
        int printed = 0;
        app::TWPrintDlg dialog(counts, "Print", {[] {}, [&] { ++printed; }, [] {}}, nullptr);
        setField(&dialog, "SetsBox", c.typed);
        setField(&dialog, "CopiesBox", c.typed);
        click(&dialog, "PrintBt");
        EXPECT_EQ(printed, 1);
        EXPECT_EQ(counts.sets, c.kept);
        EXPECT_EQ(counts.copies, c.kept);
        EXPECT_EQ(dialog.findChild<QLineEdit*>("SetsBox")->text(), QString::number(c.kept));
    }
}

TEST(PrintDialogFields, VariablesPrintWithTheCountsTypedBeforeTheFieldWasLeft) {
    test::application();
    app::PrintCounts counts;
    app::PrintCounts seen;
    app::TWPrintDlg dialog(counts, "Print", {[&] { seen = counts; }, [] {}, [] {}}, nullptr);
    setField(&dialog, "SetsBox", "4");
    setField(&dialog, "CopiesBox", "2");
    click(&dialog, "VarBt");
    EXPECT_EQ(seen.sets, 4);
    EXPECT_EQ(seen.copies, 2);
}

TEST(PrintDialogFields, PrintWithoutAFormTellsSoAndPrintsNothing) {
    test::application();
    app::PrintCounts counts;
    int printed = 0, told = 0;
    app::TWPrintDlg dialog(counts, "Print", {[] {}, [&] { ++printed; }, [&] { ++told; }}, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Print");
    click(&dialog, "PrintBt");
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(told, 1);
}

} // namespace
} // namespace etiqora
