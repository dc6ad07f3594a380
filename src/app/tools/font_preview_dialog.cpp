// The font preview dialog: every change measures the font again and redraws the preview.
#include "app/tools/font_preview_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/i18n/form_texts.h"
#include "app/tools/picture_views.h"
#include "app/tools/tool_errors.h"
#include "tools/font_preview.h"
#include "tools/printer_font_file.h"

namespace etiqora::app {

namespace {

constexpr int PreviewWidth = 640;

QSpinBox* spinBox(const char* name, int min, int max, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(min, max);
    return box;
}

} // namespace

TFPreviewDlg::TFPreviewDlg(QWidget* parent, FontFace& face, std::vector<FontCharInput> chars,
                           FontConverterSettings& settings, const MessageTable& messages, QString& workFolder)
    : QDialog(parent), face_(face), chars_(std::move(chars)), settings_(settings), messages_(messages),
      workFolder_(workFolder) {
    setObjectName("FPreviewDlg");
    setWindowTitle(tr("Font Preview"));
    setSizeGripEnabled(true);

    auto* controls = new QFormLayout;
    wide_ = new QSlider(Qt::Horizontal, this);
    wide_->setObjectName("WideCtl");
    wide_->setRange(0, 20);
    wide_->setTickPosition(QSlider::TicksBelow);
    wide_->setTickInterval(10);
    wide_->setToolTip("0.5 - 1.0 - 2.0");
    controls->addRow(tr("Width correction:"), wide_);
    size_ = new QComboBox(this);
    size_->setObjectName("FntSize");
    size_->setEditable(true);
    for (int s : {12, 14, 16, 18, 20, 22, 24, 28, 32, 36, 48, 56, 64, 72, 96, 120, 160, 200, 240})
        size_->addItem(QString::number(s));
    size_->lineEdit()->setMaxLength(3);
    size_->setValidator(new QIntValidator(0, 999, size_));
    controls->addRow(tr("Size:"), size_);
    spacing_ = spinBox("SpcText", -16, 16, this);
    controls->addRow(tr("Space:"), spacing_);

    auto* cuts = new QGroupBox(tr(" Remove blank lines "), this);
    cuts->setObjectName("CutsGb");
    auto* cutsLayout = new QFormLayout(cuts);
    top_ = spinBox("TopCtl", 0, 0, cuts);
    bottom_ = spinBox("BotCtl", 0, 0, cuts);
    auto_ = new QCheckBox(tr("Auto"), cuts);
    auto_->setObjectName("Auto");
    cutsLayout->addRow(tr("Top:"), top_);
    cutsLayout->addRow(tr("Bottom:"), bottom_);
    cutsLayout->addRow(auto_);

    auto* status = new QVBoxLayout;
    for (auto [label, name] : {std::pair{&charsMsg_, "CharsMsg"}, {&heightMsg_, "HeightMsg"},
                               {&widthMsg_, "WidthMsg"}, {&memoryMsg_, "MemoryMsg"}}) {
        *label = new QLabel(this);
        (*label)->setObjectName(name);
        keepUntranslated(*label);
        status->addWidget(*label);
    }
    auto* ok = new QPushButton(tr("Save"), this);
    ok->setObjectName("OkBt");
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName("CanBt");
    status->addStretch();
    status->addWidget(ok);
    status->addWidget(cancel);

    auto* top = new QHBoxLayout;
    top->addLayout(controls, 2);
    top->addWidget(cuts, 1);
    top->addLayout(status, 1);

    image_ = new QLabel;
    image_->setObjectName("FntImg");
    image_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* box = new QScrollArea(this);
    box->setObjectName("PrevBox");
    box->setWidget(image_);
    box->setWidgetResizable(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(box, 1);
    resize(PreviewWidth + 60, 560);

    wide_->setValue(settings_.widthPosition);
    spacing_->setValue(settings_.spacing);
    size_->setCurrentText(QString::number(settings_.size));
    auto_->setChecked(settings_.autoCut);
    remeasure(true);

    connect(wide_, &QSlider::valueChanged, this, [this](int v) {
        settings_.widthPosition = v;
        remeasure(false);
    });
    connect(size_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        bool ok = false;
        const int points = text.toInt(&ok);
        if (!ok) return;
        settings_.size = clampFontSize(points);
        remeasure(true);
    });
    connect(spacing_, &QSpinBox::valueChanged, this, [this](int v) {
        settings_.spacing = v;
        remeasure(false);
    });
    connect(top_, &QSpinBox::valueChanged, this, [this](int v) {
        if (updating_) return;
        settings_.top = v;
        bottom_->setMaximum(cutLimitsAfterTop({top_->maximum(), bottom_->maximum()}, measure_.cellHeight, v).bottom);
        remeasure(false);
    });
    connect(bottom_, &QSpinBox::valueChanged, this, [this](int v) {
        if (updating_) return;
        settings_.bottom = v;
        top_->setMaximum(cutLimitsAfterBottom({top_->maximum(), bottom_->maximum()}, measure_.cellHeight, v).top);
        remeasure(false);
    });
    connect(auto_, &QCheckBox::toggled, this, [this](bool on) {
        settings_.autoCut = on;
        remeasure(false);
    });
    connect(ok, &QPushButton::clicked, this, &TFPreviewDlg::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFPreviewDlg::remeasure(bool sizeChanged) {
    setCursor(Qt::WaitCursor);
    if (sizeChanged) {
        // A new size starts without cuts, the top limit half the cell.
        settings_.top = settings_.bottom = 0;
        measure_ = measureFont(face_, chars_, settings_);
        const CutLimits limits = cutLimitsForSize(measure_.cellHeight);
        updating_ = true;
        top_->setRange(0, limits.top);
        bottom_->setRange(0, limits.bottom);
        updating_ = false;
    }
    measure_ = measureFont(face_, chars_, settings_);
    if (settings_.autoCut) {
        settings_.top = measure_.top;
        settings_.bottom = measure_.bottom;
    }
    showMeasure();
    unsetCursor();
}

void TFPreviewDlg::showMeasure() {
    updating_ = true;
    top_->setMaximum(std::max(top_->maximum(), measure_.top));
    bottom_->setMaximum(std::max(bottom_->maximum(), measure_.bottom));
    top_->setValue(measure_.top);
    bottom_->setValue(measure_.bottom);
    top_->setEnabled(!settings_.autoCut);
    bottom_->setEnabled(!settings_.autoCut);
    updating_ = false;

    const FontPreview preview = drawFontPreview(face_, measure_, settings_, PreviewWidth);
    QImage picture = toQImage(preview.picture).convertToFormat(QImage::Format_RGB32);
    QPainter p(&picture);
    p.setPen(Qt::blue);
    // Mark the rows the cuts remove in every line.
    for (int lineTop : preview.lineTops) {
        for (int r = 0; r < measure_.top; ++r)
            p.drawLine(0, lineTop + r, PreviewWidth - 1, lineTop + r);
        for (int r = 0; r < measure_.bottom; ++r)
            p.drawLine(0, lineTop + measure_.cellHeight - 1 - r, PreviewWidth - 1, lineTop + measure_.cellHeight - 1 - r);
    }
    p.end();
    image_->setPixmap(QPixmap::fromImage(picture));

    auto text = [this](std::string_view label) { return QString::fromStdString(messages_.text(label)); };
    charsMsg_->setText(text("CCharsLb") + " " + QString::number(measure_.count));
    heightMsg_->setText(text("CHeightLb") + " " + QString::number(measure_.keptHeight) + " " + text("PixelsLb"));
    widthMsg_->setText(text("MeanWidthLb") + " " + QString::asprintf("%.1lf", measure_.meanWidth) + " " +
                       text("PixelsLb"));
    memoryMsg_->setText(text("CBytesLb") + " " + QString::number(measure_.estimate));
}

bool TFPreviewDlg::refused() {
    const std::string_view refusal = checkFontSave(measure_);
    if (!refusal.empty()) showError(refusal);
    return !refusal.empty();
}

void TFPreviewDlg::showError(std::string_view label) {
    showToolError(this, messages_, label);
}

bool TFPreviewDlg::saveTo(const QString& path) {
    if (refused()) return false;
    if (!writePrinterFontFile(path.toStdString(), buildPrinterFont(face_, measure_))) {
        showError("CantOpenFileLb");
        return false;
    }
    workFolder_ = QFileInfo(path).absolutePath();
    accept();
    return true;
}

void TFPreviewDlg::save() {
    if (refused()) return;
    QFileDialog dialog(this, tr("Save Font as"), workFolder_, tr("Label printer fonts (*.vft)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("VFT");
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) saveTo(dialog.selectedFiles().front());
}

} // namespace etiqora::app
