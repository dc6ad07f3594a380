// The Label Setup dialog's controls; the rules live in setup_rules.
#include "app/label/setup_dlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/i18n/languages.h"

namespace etiqora::app {

TSetupDlg::TSetupDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("SetupDlg");
    setWindowTitle(tr("Label Setup"));
    auto* columns = new QHBoxLayout;
    auto* sizes = new QFormLayout;
    auto* job = new QFormLayout;
    columns->addLayout(sizes);
    columns->addSpacing(16);
    columns->addLayout(job);

    unitsBox_ = addList(sizes, "UnitsBox", tr("Units:"), {tr("Pixels"), tr("Millimeters (8 pixels/mm)")});
    QStringList presets = {tr("User size")};
    for (const SizePreset& p : sizePresets()) presets << QString::fromUtf8(p.name.data(), int(p.name.size()));
    labSize_ = addList(sizes, "TmpLabSize", tr("Label size:"), presets);
    width_ = addEdit(sizes, "TmpLabWidth", tr("Width:"), 6);
    length_ = addEdit(sizes, "TmpLabLen", tr("Length:"), 6);
    gap_ = addEdit(sizes, "TmpGap", tr("Gap:"), 4);
    offset_ = addEdit(sizes, "TmpOffset", tr("Offset:"), 6);
    left_ = addEdit(sizes, "TmpLeft", tr("Left margin:"), 6);
    top_ = addEdit(sizes, "TmpTop", tr("Top margin:"), 6);
    dateFmt_ = addEdit(sizes, "TmpDateFmt", tr("Date format:"), 15);
    timeFmt_ = addEdit(sizes, "TmpTimeFmt", tr("Time format:"), 15);

    QStringList darkness;
    for (int i = 0; i <= 15; ++i) darkness << (i < 12 ? QString::number(i) : QString("%1 Warning !").arg(i));
    darkness_ = addList(job, "TmpDarkness", tr("Darkness:"), darkness);
    speed_ = addList(job, "TmpSpeed", tr("Speed:"), {});
    orient_ = addList(job, "TmpOrient", tr("Orientation:"), {tr("Top"), tr("Bottom")});
    language_ = addList(job, "TmpLanguage", tr("Code page:"), {});
    paper_ = addList(job, "TmpPaper", tr("Paper:"), {tr("Continuous"), tr("Normal Label"), tr("Black Line")});
    type_ = addList(job, "TmpType", tr("Text type:"), {tr("Normal"), tr("Condensed")});

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setObjectName("OkBt");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);

    connect(unitsBox_, &QComboBox::currentIndexChanged, this, [this] { showWorkingCopy(); });
    connect(labSize_, &QComboBox::currentIndexChanged, this, &TSetupDlg::presetChosen);
}

QLineEdit* TSetupDlg::addEdit(QFormLayout* layout, const char* name, const QString& caption, int maxLength) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    layout->addRow(caption, edit);
    return edit;
}

QComboBox* TSetupDlg::addList(QFormLayout* layout, const char* name, const QString& caption,
                              const QStringList& items) {
    auto* list = new QComboBox(this);
    list->setObjectName(name);
    list->addItems(items);
    layout->addRow(caption, list);
    return list;
}

void TSetupDlg::prepare(const LabelSetup& setup, int units, int printerType, int eastAsianFont) {
    working_ = setup;
    labSize_->setCurrentIndex(0);
    {
        QSignalBlocker block(unitsBox_);
        unitsBox_->setCurrentIndex(units ? 1 : 0);
    }
    speed_->clear();
    for (const std::string& s : speedList(printerType)) speed_->addItem(QString::fromStdString(s));
    orient_->setCurrentIndex(setup.Orientation);
    darkness_->setCurrentIndex(setup.Darkness);
    // A speed the printer type does not offer shows the type's default.
    speed_->setCurrentIndex(setup.Speed >= 0 && setup.Speed < speed_->count() ? setup.Speed : defaultSpeed(printerType));
    paper_->setCurrentIndex(setup.PaperType);
    paper_->setEnabled(printerType <= 1);
    type_->setCurrentIndex(setup.TextType);
    dateFmt_->setText(QString::fromStdString(setup.DateFormat));
    timeFmt_->setText(QString::fromStdString(setup.TimeFormat));
    codePages_ = codePageList(printerType, eastAsianFont, setup.Language);
    language_->clear();
    for (const CodePageEntry& e : codePages_)
        language_->addItem(codePageDisplayName(pageNames_, e.language));
    language_->setCurrentIndex(codePageEntry(codePages_, setup.Language));
    showWorkingCopy();
}

void TSetupDlg::showWorkingCopy() {
    const bool mm = unitsBox_->currentIndex() == 1;
    width_->setText(QString::number(shownValue(working_.Width, mm)));
    length_->setText(QString::number(shownValue(working_.Length, mm)));
    gap_->setText(QString::number(shownValue(working_.LabelGap, mm)));
    offset_->setText(QString::number(shownValue(working_.Offset, mm)));
    left_->setText(QString::number(shownValue(working_.LeftMargin, mm)));
    top_->setText(QString::number(shownValue(working_.TopMargin, mm)));
}

void TSetupDlg::presetChosen(int index) {
    if (index <= 0) return;
    const SizePreset& p = sizePresets()[index - 1];
    const bool mm = unitsBox_->currentIndex() == 1;
    width_->setText(QString::number(mm ? p.widthMm : p.widthDots));
    length_->setText(QString::number(mm ? p.lengthMm : p.lengthDots));
}

SetupForm TSetupDlg::form() const {
    SetupForm f;
    f.millimetres = unitsBox_->currentIndex() == 1;
    f.gap = gap_->text().toStdString();
    f.offset = offset_->text().toStdString();
    f.width = width_->text().toStdString();
    f.leftMargin = left_->text().toStdString();
    f.topMargin = top_->text().toStdString();
    f.length = length_->text().toStdString();
    f.dateFormat = dateFmt_->text().toLatin1().toStdString();
    f.timeFormat = timeFmt_->text().toLatin1().toStdString();
    f.orientation = orient_->currentIndex();
    f.darkness = darkness_->currentIndex();
    f.speed = std::max(speed_->currentIndex(), 0);
    f.codePage = language_->currentIndex();
    f.paperType = paper_->currentIndex();
    f.textType = type_->currentIndex();
    return f;
}

} // namespace etiqora::app
