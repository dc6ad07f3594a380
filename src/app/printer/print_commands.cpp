// The main window's printing: Test Print, Print of the printer's loaded form and Continue Print, with
// the progress of each in the status line.
#include "app/printer/cont_print_dlg.h"
#include "app/printer/print_progress.h"
#include "app/printer/printer_session.h"
#include "app/printer/test_print_dlg.h"
#include "app/printer/wprint_dlg.h"
#include "app/shell/main_window.h"
#include "link/operations/label_transfer.h"
#include "link/operations/print_operations.h"
#include "link/operations/printer_queries.h"
#include "link/operations/variable_operations.h"

namespace etiqora::app {

namespace {

// A dialog opened from a print dialog: the progress timer is off when it opens and again when it
// closes, so whatever that dialog asks the printer is not read as acknowledgements.
std::function<void()> withTimerOff(PrintProgress& progress, std::function<void()> open) {
    return [&progress, open = std::move(open)] {
        progress.stop();
        open();
        progress.stop();
    };
}

} // namespace

CommandSettings TQLedit::commandSettings() const {
    CommandSettings out;
    out.printerType = settings_.PrinterType;
    out.directGraphics = settings_.DirectGraphics != 0;
    out.eastAsianFont = screenFonts_.eastAsianFont();
    return out;
}

PrintProgress& TQLedit::progress() {
    if (!progress_)
        progress_ = new PrintProgress(
            progressField_, [this]() -> link::PrinterLink& { return printer().link(); }, this);
    return *progress_;
}

bool TQLedit::sendTestPrint(VariableTable& values) {
    const link::PrinterContext& context = printer().context(settings_);
    LabelDocument job = document_;
    job.variables = values;
    const auto copies = static_cast<unsigned>(printCounts_.copies);
    context.ui.showStep(context.text("PrintingLb"));
    const bool sent = link::TestPrint(context, job, commandSettings(), copies);
    context.endStep();
    progress().run(0, printCounts_.copies);
    if (sent) values = job.variables;
    return sent;
}

// Values typed in the values dialog become the label's; so do counters a print advanced.
void TQLedit::takeVariables(const VariableTable& values) {
    changeDocument([&values](LabelDocument& document) {
        if (document.variables == values) return false;
        document.variables = values;
        return true;
    });
}

void TQLedit::testPrint() {
    if (document_.figures.CountFigures() == 0) {
        showMessage("ErrorLb", "EmptyFormLb");
        return;
    }
    progress().show(0, printCounts_.copies);
    TTestPrintDlg dialog(
        printCounts_,
        withTimerOff(progress(),
                     [this] {
                         showValues(ValuesDialogMode::LabelJob,
                                    {{}, [this](VariableTable& values) { return sendTestPrint(values); }});
                     }),
        [this] {
            VariableTable values = document_.variables;
            if (sendTestPrint(values)) takeVariables(values);
        },
        this);
    dialog.exec();
    progress().hide();
}

bool TQLedit::readLoadedForm() {
    const link::PrinterContext& context = printer().context(settings_);
    context.ui.showStep(context.text("RecFormNameLb"));
    std::optional<std::string> name = link::QueryFormName(context);
    bool answered = name.has_value();
    if (answered) {
        printCounts_.formName = *name;
        context.ui.showStep(context.text("RecVarsLb"));
        VariableTable table = document_.variables;
        link::ReceiveVariables(context, table, true, document_.setup.Language);
        answered = !context.link.NoResponse();
        if (answered) takeVariables(table);
    }
    context.endStep();
    return answered;
}

void TQLedit::printStoredForm() {
    if (!readLoadedForm()) return;
    const link::PrinterContext& context = printer().context(settings_);
    auto printForm = [this, &context] {
        const bool sent = link::PrintStoredForm(context, settings_.PrinterType, printCounts_.formName,
                                                printCounts_.sets, printCounts_.copies);
        context.endStep();
        progress().run(0, printCounts_.sets * printCounts_.copies);
        if (!sent) return;
        VariableTable values = document_.variables;
        values.AdvanceCounters(printCounts_.sets);
        takeVariables(values);
    };
    auto variables = [this, &context] {
        TNewVarDlg::Actions actions;
        actions.send = [&context](VariableTable& values) { link::SendValues(context, values); };
        actions.print = [this, &context](VariableTable& values) {
            const bool sent = link::PrintStoredFormWithValues(context, values, printCounts_.formName,
                                                              printCounts_.sets, printCounts_.copies);
            context.endStep();
            progress().run(0, printCounts_.sets * printCounts_.copies);
            return sent;
        };
        showValues(ValuesDialogMode::StoredForm, actions);
    };
    progress().show(0, printCounts_.sets * printCounts_.copies);
    TWPrintDlg dialog(printCounts_, action("PrintLabelM")->text(),
                      {withTimerOff(progress(), variables), printForm,
                       [this] { showMessage("ErrorLb", "NoFormSelLb"); },
                       withTimerOff(progress(), [this] { selectStoredForm(); })},
                      this);
    dialog.exec();
    progress().hide();
}

void TQLedit::selectStoredForm() {
    std::string chosen;
    openStoreDialog(TStoreAsDlg::Mode::FormFile, {}, {}, {},
                    [&chosen](const std::string& name) { chosen = name; });
    if (chosen.empty() || !openPrinterForm(chosen)) return;
    // The chosen form becomes the printer's loaded form, and its name and variables are read back.
    const link::PrinterContext& context = printer().context(settings_);
    if (!context.link.OpenLink()) return;
    context.link.SendCommand("\r\nFR\"%s\"\r\n", chosen.c_str());
    const bool sent = !context.link.LinkFailed();
    context.link.CloseLink();
    if (!sent) return;
    context.link.pause(50);
    readLoadedForm();
}

void TQLedit::continuePrint() {
    const link::PrinterContext& context = printer().context(settings_);
    const int printerType = settings_.PrinterType;
    // Types 2 and 3 tell where the job stopped; for the others the counts of the last print stay.
    link::PrintProgressCounter counts = progress().counts();
    if (printerType >= 2) {
        std::optional<replies::PrintProgress> job = link::QueryInterruptedJob(context);
        if (!job) {
            // A printer that cannot be reached is reported like one that does not answer, unless the
            // link has shown why.
            if (context.link.NoResponse()) context.endStep();
            return;
        }
        counts = {job->printed, job->total};
    } else if (!context.link.OpenLink()) {
        context.endStep();
        return;
    } else {
        // Only whether the printer can be reached: the dialog's OK is an operation of its own, and the
        // progress timer reads the link between operations.
        context.link.CloseLink();
    }
    progress().show(counts.printed, counts.total);
    TContPrintDlg dialog(
        [this, &context, printerType] {
            const bool resumed = link::ContinuePrint(context, printerType);
            const link::PrintProgressCounter now = progress().counts();
            if (resumed) {
                progress().run(now.printed, now.total);
                return;
            }
            context.endStep();
            progress().show(now.printed, now.total);
        },
        this);
    dialog.exec();
    progress().hide();
}

} // namespace etiqora::app
