// "Define Variables and Counters": list of defined slots of one kind, the fields of the selected one
// stored when a field is left, New / Delete / Delete All and reading the printer's definitions.
#include "app/variables/var_cnt_dlg.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/printer/named_widgets.h"
#include "app/shell/message_box.h"
#include "app/variables/variable_rules.h"

namespace etiqora::app {

namespace {

QLineEdit* edit(const char* name, int maxLength, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    return e;
}

} // namespace

TVarCntDlg::TVarCntDlg(const VariableTable& table, int codePage, const MessageTable& messages,
                       std::function<bool(VariableTable&)> receive, QWidget* parent)
    : QDialog(parent), work_(table), codePage_(codePage), messages_(messages), receive_(std::move(receive)) {
    setObjectName("VarCntDlg");
    setWindowTitle(tr("Define Variables and Counters"));
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    varBt_ = new QRadioButton(tr("Variables"), this);
    varBt_->setObjectName("VarBt");
    varBt_->setChecked(true);
    counterBt_ = new QRadioButton(tr("Counters"), this);
    counterBt_->setObjectName("CounterBt");
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(varBt_);
    kinds->addWidget(counterBt_);
    left->addLayout(kinds);
    list_ = new QListWidget(this);
    list_->setObjectName("VarCntList");
    left->addWidget(list_);
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* form = new QFormLayout;
    length_ = edit("VarLen", 2, this);
    length_->setValidator(new QIntValidator(0, 99, length_));
    form->addRow(tr("Length:"), length_);
    align_ = new QComboBox(this);
    align_->setObjectName("VarAlign");
    align_->addItems({tr("None"), tr("Left"), tr("Center"), tr("Right")});
    form->addRow(tr("Justify:"), align_);
    fill_ = edit("FillChar", 1, this);
    form->addRow(tr("Fill char:"), fill_);
    increment_ = edit("Increment", 6, this);
    incrementLb_ = new QLabel(tr("Increment:"), this);
    incrementLb_->setObjectName("IncrementLb");
    form->addRow(incrementLb_, increment_);
    prompt_ = edit("Prompt", 26, this);
    form->addRow(tr("Prompt:"), prompt_);
    value_ = edit("VarValue", 63, this);
    form->addRow(tr("Value:"), value_);
    right->addLayout(form);

    auto* rowButtons = new QHBoxLayout;
    QPushButton* newBt = namedButton("NewBt", tr("New"), this);
    QPushButton* delBt = namedButton("DelBt", tr("Delete"), this);
    QPushButton* delAllBt = namedButton("DelAllBt", tr("Delete All"), this);
    QPushButton* fromPrBt = namedButton("FromPrBt", tr(" From Printer"), this);
    for (QPushButton* b : {newBt, delBt, delAllBt, fromPrBt}) rowButtons->addWidget(b);
    right->addLayout(rowButtons);
    auto* closeButtons = new QHBoxLayout;
    closeButtons->addStretch();
    QPushButton* okBt = namedButton("OkBt", tr("OK"), this);
    okBt->setAutoDefault(true);
    okBt->setDefault(true);
    closeButtons->addWidget(okBt);
    hiddenCancelButton(this);
    right->addStretch();
    right->addLayout(closeButtons);
    layout->addLayout(right);

    // Leaving a field stores the whole selected slot; the fill character is selected when entered.
    for (QWidget* w : std::initializer_list<QWidget*>{length_, align_, fill_, increment_, prompt_, value_})
        w->installEventFilter(this);
    connect(varBt_, &QRadioButton::toggled, this, [this] { refresh(); });
    connect(list_, &QListWidget::currentRowChanged, this, [this] { showSelected(); });
    connect(newBt, &QPushButton::clicked, this, &TVarCntDlg::newSlot);
    connect(delBt, &QPushButton::clicked, this, &TVarCntDlg::deleteSlot);
    connect(delAllBt, &QPushButton::clicked, this, &TVarCntDlg::deleteAll);
    connect(fromPrBt, &QPushButton::clicked, this, &TVarCntDlg::fromPrinter);
    connect(okBt, &QPushButton::clicked, this, [this] {
        storeSelected();
        accept();
    });
    refresh();
}

void TVarCntDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PlaceDialog(this);
}

bool TVarCntDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) storeSelected();
    if (watched == fill_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonRelease))
        QTimer::singleShot(0, fill_, [this] { fill_->selectAll(); });
    return QDialog::eventFilter(watched, event);
}

bool TVarCntDlg::counters() const {
    return counterBt_->isChecked();
}

VariableSlot* TVarCntDlg::slotAt(int row) {
    int slot = definedSlotAt(work_, counters(), row);
    if (slot < 0) return nullptr;
    return counters() ? &work_.counters[static_cast<std::size_t>(slot)]
                      : &work_.variables[static_cast<std::size_t>(slot)];
}

void TVarCntDlg::refresh(int selectRow) {
    showing_ = true;
    list_->clear();
    incrementLb_->setVisible(counters());
    increment_->setVisible(counters());
    const QString caption = QString::fromStdString(messages_.text(counters() ? "CounterLb" : "VariableLb"));
    for (int slot : definedSlots(work_, counters())) list_->addItem(caption + " " + QString::number(slot));
    showing_ = false;
    list_->setCurrentRow(list_->count() ? std::min(selectRow, list_->count() - 1) : -1);
    showSelected();
}

void TVarCntDlg::showSelected() {
    if (showing_) return;
    showing_ = true;
    const VariableSlot* slot = slotAt(list_->currentRow());
    if (!slot) {
        for (QLineEdit* e : {length_, fill_, increment_, prompt_, value_}) e->clear();
        align_->setCurrentIndex(-1);
    } else {
        SlotTexts texts = slotTexts(*slot, codePage_);
        length_->setText(texts.length);
        align_->setCurrentIndex(slot->justify < 4 ? slot->justify : -1);
        fill_->setText(texts.fill);
        increment_->setText(texts.step);
        prompt_->setText(texts.prompt);
        value_->setText(texts.value);
    }
    showing_ = false;
}

void TVarCntDlg::storeSelected() {
    if (showing_) return;
    VariableSlot* slot = slotAt(list_->currentRow());
    if (!slot) return;
    SlotTexts texts{length_->text(), fill_->text(), increment_->text(), prompt_->text(), value_->text()};
    storeSlotTexts(*slot, texts, std::max(0, align_->currentIndex()), counters(), codePage_);
}

void TVarCntDlg::newSlot() {
    storeSelected();
    int slot = defineLowestFreeSlot(work_, counters());
    if (slot < 0) return;
    refresh(slot);
}

void TVarCntDlg::deleteSlot() {
    int row = list_->currentRow();
    VariableSlot* slot = slotAt(row);
    if (!slot) return;
    slot->defined = 0;
    refresh(std::max(0, row - 1));
}

void TVarCntDlg::deleteAll() {
    work_.ClearVariableTable();
    refresh();
}

void TVarCntDlg::fromPrinter() {
    storeSelected();
    if (receive_ && receive_(work_)) refresh();
}

} // namespace etiqora::app
