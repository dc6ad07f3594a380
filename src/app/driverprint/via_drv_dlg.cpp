// The sheet print dialog: fields kept in range as they are left, print, preview, Auto, paper files, PDF.
#include "app/driverprint/via_drv_dlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/driverprint/print_preview_dlg.h"
#include "app/i18n/form_texts.h"
#include "app/shell/message_box.h"
#include "messages/message_table.h"
#include "sheetpaint/print_via_driver.h"
#include "sheets/paper_file.h"
#include "sheets/sheet_fields.h"

namespace etiqora::app {

namespace {

// Resolution of PDF output from the dialog.
constexpr int PdfDpi = 600;

// A 1..999 spin box whose typed text, when left, follows the field rule instead of being refused.
class KeptSpinBox : public QSpinBox {
public:
    KeptSpinBox(QWidget* parent, const char* name, const char* boxName) : QSpinBox(parent) {
        setObjectName(name);
        lineEdit()->setObjectName(boxName);
        setRange(1, 999);
        setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    }

protected:
    QValidator::State validate(QString& text, int&) const override {
        bool ok = false;
        const int v = text.trimmed().toInt(&ok);
        return ok && v >= 1 && v <= 999 ? QValidator::Acceptable : QValidator::Intermediate;
    }
    void fixup(QString& text) const override { text = QString::number(keepSetsOrCopies(text.toStdString())); }
};

QLineEdit* keptField(QWidget* parent, const char* name, int (*keep)(std::string_view)) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    QObject::connect(box, &QLineEdit::editingFinished, box,
                     [box, keep] { box->setText(QString::number(keep(box->text().toStdString()))); });
    return box;
}

// A save dialog that adds the extension to a name typed without one before it asks whether to replace an
// existing file, so the file with the extension is never replaced unasked. Empty when cancelled.
QString askSavePath(QWidget* parent, const QString& title, const QString& filter, const QString& extension) {
    QFileDialog dialog(parent, title, {}, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(extension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

TViaDrvDlg::TViaDrvDlg(QWidget* parent, LabelDocument& document, SheetSettings& fields,
                       const SheetRenderSetup& render, const MessageTable& messages)
    : QDialog(parent), document_(document), fields_(fields), render_(render), messages_(messages),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName("ViaDrvDlg");
    setWindowTitle(tr("Print using Windows driver"));
    showError = [this](const QString& text) {
        QMessageBox::critical(this, QString::fromStdString(messages_.text("ErrorLb")), text);
    };
    runPreview = [](TPrintPreviewDlg& preview) { preview.exec(); };
    buildControls();
    showFields();
    enablePrinterButtons();
}

TViaDrvDlg::~TViaDrvDlg() = default;

void TViaDrvDlg::buildControls() {
    auto* form = new QFormLayout;
    prList_ = new QComboBox(this);
    prList_->setObjectName("PrList");
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    prList_->addItems(printers);
    keepUntranslated(prList_); // the system's printer names
    havePrinters_ = !printers.isEmpty();
    if (!havePrinters_) {
        // Without a printer the job's pages are those of PDF output: the whole sheet is printable.
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setResolution(PdfDpi);
        printer_->setFullPage(true);
    }
    const int current = printers.indexOf(QPrinterInfo::defaultPrinterName());
    prList_->setCurrentIndex(current >= 0 ? current : 0);
    // Without a printer a note takes the list's place.
    auto* noPrinter = new QLabel(tr("No printer installed"), this);
    noPrinter->setObjectName("NoPrinterLb");
    auto* printerRow = new QHBoxLayout;
    printerRow->addWidget(prList_, 1);
    printerRow->addWidget(noPrinter, 1);
    prList_->setVisible(havePrinters_);
    noPrinter->setVisible(!havePrinters_);
    auto* printerLb = new QLabel(tr("Printer:"), this);
    printerLb->setBuddy(prList_);
    form->addRow(printerLb, printerRow);

    setsUD_ = new KeptSpinBox(this, "SetsUD", "SetsBox");
    copiesUD_ = new KeptSpinBox(this, "CopiesUD", "CopiesBox");
    form->addRow(tr("Sets:"), setsUD_);
    form->addRow(tr("Copies:"), copiesUD_);
    marginXBox_ = keptField(this, "MarginXBox", keepMarginOrStepX);
    marginYBox_ = keptField(this, "MarginYBox", keepMarginOrStepX);
    stepXBox_ = keptField(this, "StepXBox", keepMarginOrStepX);
    stepYBox_ = keptField(this, "StepYBox", keepStepY);
    form->addRow(tr("Margin X:"), marginXBox_);
    form->addRow(tr("Margin Y:"), marginYBox_);
    auto* autoBt = new QPushButton("!", this);
    autoBt->setObjectName("AutoBt");
    autoBt->setToolTip(tr("Steps of the label's size plus a gap"));
    auto* stepX = new QHBoxLayout;
    stepX->addWidget(stepXBox_);
    stepX->addWidget(autoBt);
    // The caption of the step and its button goes by the step's name.
    auto* stepXLb = new QLabel(tr("Step X:"), this);
    stepXLb->setBuddy(stepXBox_);
    form->addRow(stepXLb, stepX);
    form->addRow(tr("Step Y:"), stepYBox_);

    auto* scaleGroup = new QGroupBox(tr(" Scale "), this);
    scaleGroup->setObjectName("ScaleType");
    auto* scaleLayout = new QVBoxLayout(scaleGroup);
    const char* scaleNames[] = {"Original size", "Keep pixels count", "Fit to page", "Select scale"};
    for (int i = 0; i < 4; ++i) {
        scaleButtons_[i] = new QRadioButton(tr(scaleNames[i]), scaleGroup);
        scaleButtons_[i]->setObjectName(QString("ScaleType%1").arg(i));
        scaleLayout->addWidget(scaleButtons_[i]);
        connect(scaleButtons_[i], &QRadioButton::toggled, this, [this] { scaleTypeChanged(); });
    }
    scaleBox_ = new QLineEdit(scaleGroup);
    scaleBox_->setObjectName("ScaleBox");
    connect(scaleBox_, &QLineEdit::editingFinished, this,
            [this] { scaleBox_->setText(QString::fromStdString(keepScale(scaleBox_->text().toStdString()).text)); });
    scaleLayout->addWidget(scaleBox_);

    auto button = [this](const char* name, const QString& text, void (TViaDrvDlg::*click)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, click);
        return b;
    };
    connect(autoBt, &QPushButton::clicked, this, &TViaDrvDlg::AutoBtClick);
    printBt_ = button("PrintBt", tr("Print"), &TViaDrvDlg::PrintBtClick);
    printBt_->setDefault(true);
    varBt_ = button("VarBt", tr("Variables"), &TViaDrvDlg::VarBtClick);
    prSetupBt_ = button("PrSetupBt", tr("Printer Setup"), &TViaDrvDlg::PrSetupBtClick);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(printBt_);
    previewBt_ = button("PreviewBt", tr("Print Preview"), &TViaDrvDlg::PreviewBtClick);
    pdfBt_ = button("PdfBt", tr("Print to PDF..."), &TViaDrvDlg::PdfBtClick);
    buttons->addWidget(previewBt_);
    buttons->addWidget(pdfBt_);
    buttons->addWidget(varBt_);
    buttons->addWidget(prSetupBt_);
    buttons->addWidget(button("SetPaperBt", tr("Set Paper Type"), &TViaDrvDlg::SetPaperBtClick));
    buttons->addWidget(button("GetPaperBt", tr("Get Paper Type"), &TViaDrvDlg::GetPaperBtClick));
    buttons->addStretch();
    auto* cancelBt = button("CancelBt", tr("Cancel"), &QDialog::reject);
    buttons->addWidget(cancelBt);

    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(scaleGroup);
    auto* top = new QHBoxLayout(this);
    top->addLayout(left, 1);
    top->addLayout(buttons);
}

void TViaDrvDlg::showFields() {
    setsUD_->setValue(fields_.sets);
    copiesUD_->setValue(fields_.copies);
    marginXBox_->setText(QString::number(fields_.marginX));
    marginYBox_->setText(QString::number(fields_.marginY));
    stepXBox_->setText(QString::number(fields_.stepX));
    stepYBox_->setText(QString::number(fields_.stepY));
    scaleButtons_[static_cast<int>(fields_.scaleType)]->setChecked(true);
    scaleBox_->setText(QString::fromStdString(scaleText(fields_.scaleMilli)));
    scaleTypeChanged();
}

// The fields as the job uses them: each through its rule, as if it had just been left.
void TViaDrvDlg::readFields() {
    setsUD_->interpretText();
    copiesUD_->interpretText();
    fields_.sets = setsUD_->value();
    fields_.copies = copiesUD_->value();
    for (QLineEdit* box : {marginXBox_, marginYBox_, stepXBox_, stepYBox_, scaleBox_}) emit box->editingFinished();
    fields_.marginX = marginXBox_->text().toInt();
    fields_.marginY = marginYBox_->text().toInt();
    fields_.stepX = stepXBox_->text().toInt();
    fields_.stepY = stepYBox_->text().toInt();
    for (int i = 0; i < 4; ++i)
        if (scaleButtons_[i]->isChecked()) fields_.scaleType = static_cast<ScaleType>(i);
    fields_.scaleMilli = keepScale(scaleBox_->text().toStdString()).milli;
}

void TViaDrvDlg::enablePrinterButtons() {
    for (QPushButton* b : {printBt_, varBt_, prSetupBt_}) b->setEnabled(havePrinters_);
    for (QPushButton* b : {previewBt_, pdfBt_}) b->setEnabled(true);
}

void TViaDrvDlg::scaleTypeChanged() { scaleBox_->setEnabled(scaleButtons_[3]->isChecked()); }

QPrinter& TViaDrvDlg::printer() {
    if (havePrinters_ && printer_->printerName() != prList_->currentText())
        printer_->setPrinterName(prList_->currentText());
    return *printer_;
}

DriverPageLayout TViaDrvDlg::BuildDriverLayout() {
    readFields();
    return etiqora::BuildDriverLayout(sheetpaint::pageGeometryOf(printer()), fields_, document_.setup.Width,
                                      document_.setup.Length);
}

SheetJobResult TViaDrvDlg::runPrint(QPagedPaintDevice& device, bool documentPerPage) {
    readFields();
    // No second job can start from inside this one while it lets events through.
    for (QPushButton* b : {printBt_, varBt_, prSetupBt_, previewBt_, pdfBt_}) b->setEnabled(false);
    const SheetJobResult r = sheetpaint::PrintViaDriver(
        device, documentPerPage ? sheetpaint::PageBreak::NewDocument : sheetpaint::PageBreak::NewPage, document_,
        fields_, render_, [] { QCoreApplication::processEvents(); });
    enablePrinterButtons();
    return r;
}

Bitmap TViaDrvDlg::PrintViaDriver(int page) {
    if (page < 0) {
        runPrint(printer(), true);
        return {};
    }
    const DriverPageLayout layout = BuildDriverLayout();
    PageImageCanvas canvas(layout.pageWidth, layout.pageHeight);
    runSheetJob(document_, layout, fields_.sets, fields_.copies, page,
                [this] { return renderSheetLabel(document_, render_).image; }, canvas);
    return canvas.page();
}

bool TViaDrvDlg::printToPdf(const QString& path) {
    // The page of the selected printer (or the default paper), all of it printable.
    const QPageLayout printerPage = printer().pageLayout();
    SheetJobResult r;
    {
        QPdfWriter writer(path);
        writer.setResolution(PdfDpi);
        writer.setCreator("Etiqora");
        writer.setPageLayout(QPageLayout(printerPage.pageSize(), printerPage.orientation(), QMarginsF()));
        r = runPrint(writer, false);
    }
    if (!r.completed) showError(QString::fromStdString(messages_.text("CantOpenFileLb")) + "\n" + path);
    return r.completed;
}

bool TViaDrvDlg::savePaper(const QString& path) {
    readFields();
    const PaperDescription paper{static_cast<std::int16_t>(fields_.marginX), static_cast<std::int16_t>(fields_.marginY),
                                 static_cast<std::int16_t>(fields_.stepX), static_cast<std::int16_t>(fields_.stepY)};
    if (writePaperFile(path.toStdString(), paper)) return true;
    showError(QString::fromStdString(messages_.text("CantOpenFileLb")));
    return false;
}

void TViaDrvDlg::loadPaper(const QString& path) {
    const PaperReadResult r = readPaperFile(path.toStdString());
    // A file of another kind is passed over without a word; one cut short is as unreadable as a missing one.
    if (r.status == PaperReadStatus::NotPaperFile) return;
    if (r.status != PaperReadStatus::Read) {
        showError(QString::fromStdString(messages_.text("CantOpenFileLb")));
        return;
    }
    marginXBox_->setText(QString::number(r.paper.marginX));
    marginYBox_->setText(QString::number(r.paper.marginY));
    stepXBox_->setText(QString::number(r.paper.stepX));
    stepYBox_->setText(QString::number(r.paper.stepY));
    readFields();
}

void TViaDrvDlg::PrintBtClick() { PrintViaDriver(-1); }

void TViaDrvDlg::PreviewBtClick() {
    const DriverPageLayout layout = BuildDriverLayout();
    TPrintPreviewDlg preview(this, pageCount(layout, fields_.sets, fields_.copies),
                             [this](int page) { return PrintViaDriver(page); }, messages_);
    runPreview(preview);
}

void TViaDrvDlg::AutoBtClick() {
    const ProposedSteps steps = proposeSteps(BuildDriverLayout(), document_.setup.Width, document_.setup.Length);
    stepXBox_->setText(QString::number(steps.stepX));
    stepYBox_->setText(QString::number(steps.stepY));
    readFields();
}

void TViaDrvDlg::VarBtClick() {
    if (valuesDialog) valuesDialog(*this);
    else PrintViaDriver(-1);
}

void TViaDrvDlg::PrSetupBtClick() {
    QPrintDialog dialog(&printer(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    const int index = prList_->findText(printer_->printerName());
    if (index >= 0) prList_->setCurrentIndex(index);
}

void TViaDrvDlg::SetPaperBtClick() {
    const QString path =
        askSavePath(this, QString::fromStdString(messages_.text("SaveLb")), tr("Paper Description (*.lbc)"), "lbc");
    if (!path.isEmpty()) savePaper(path);
}

void TViaDrvDlg::GetPaperBtClick() {
    const QString path = QFileDialog::getOpenFileName(this, QString::fromStdString(messages_.text("ReadLb")), {},
                                                      tr("Paper Description (*.lbc)"));
    if (!path.isEmpty()) loadPaper(path);
}

void TViaDrvDlg::PdfBtClick() {
    const QString path = askSavePath(this, tr("Print to PDF"), tr("PDF (*.pdf)"), "pdf");
    if (!path.isEmpty()) printToPdf(path);
}

bool openDriverPrint(QWidget* parent, LabelDocument& document, SheetSettings& fields,
                     const SheetRenderSetup& render, const MessageTable& messages) {
    if (renderSheetLabel(document, render).drawnCount == 0) {
        QMessageBox::critical(parent, QString::fromStdString(messages.text("ErrorLb")),
                              QString::fromStdString(messages.text("EmptyFormLb")));
        return false;
    }
    TViaDrvDlg dialog(parent, document, fields, render, messages);
    PlaceDialog(&dialog);
    dialog.exec();
    return true;
}

} // namespace etiqora::app
