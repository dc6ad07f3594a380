// "Update Variables and Counters": one grid row per defined variable, then per defined counter.
#include "app/variables/new_var_dlg.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "app/printer/named_widgets.h"
#include "app/shell/message_box.h"
#include "app/variables/variable_rules.h"

namespace etiqora::app {

namespace {

constexpr int ColumnWidth = 180;
constexpr int RowHeight = 22;
// The grid stands at (8, 8) across the client; the client is 64 pixels higher than the grid and the
// buttons stand 44 pixels above its bottom. OK alone is at 200, in the middle; beside Print it is at
// 136 and Print ends as far from the right edge.
constexpr int ClientWidth = 475, GridMargin = 8, BelowGrid = 64, ButtonsAbove = 44;
constexpr int OkAlone = 200, OkBesidePrint = 136, ButtonWidth = 75;

// The defined entries in grid order: variables first, then counters; second is true for a counter.
std::vector<std::pair<VariableSlot*, bool>> gridSlots(VariableTable& table) {
    std::vector<std::pair<VariableSlot*, bool>> out;
    for (bool counters : {false, true})
        for (int slot : definedSlots(table, counters))
            out.emplace_back(counters ? &table.counters[static_cast<std::size_t>(slot)]
                                      : &table.variables[static_cast<std::size_t>(slot)],
                             counters);
    return out;
}

QString valueTextOf(const VariableSlot& slot) {
    std::u16string text = slot.valueTextString();
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

int valuesGridHeight(int rows) {
    return rows > 9 ? 10 * RowHeight + 13 : rows * (RowHeight + 1) + 3;
}

TNewVarDlg::TNewVarDlg(VariableTable& table, ValuesDialogMode mode, Conversions conversions, Actions actions,
                       QWidget* parent)
    : QDialog(parent), table_(table), mode_(mode), conversions_(std::move(conversions)),
      actions_(std::move(actions)) {
    setObjectName("NewVarDlg");
    setWindowTitle(tr("Update Variables and Counters"));
    auto entries = gridSlots(table_);
    grid_ = new QTableWidget(static_cast<int>(entries.size()), 2, this);
    grid_->setObjectName("VarGrid");
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(RowHeight);
    grid_->horizontalHeader()->setDefaultSectionSize(ColumnWidth);
    grid_->horizontalHeader()->setStretchLastSection(true);
    const int gridHeight = valuesGridHeight(grid_->rowCount());
    grid_->setGeometry(GridMargin, GridMargin, ClientWidth - 2 * GridMargin, gridHeight);
    grid_->setTabKeyNavigation(false);
    grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const VariableSlot& slot = *entries[static_cast<std::size_t>(row)].first;
        auto* prompt = new QTableWidgetItem(conversions_.decodePrompt(slot.promptString()));
        prompt->setFlags(Qt::ItemIsEnabled);
        grid_->setItem(row, 0, prompt);
        grid_->setItem(row, 1, new QTableWidgetItem(valueTextOf(slot)));
    }
    if (grid_->rowCount()) grid_->setCurrentCell(0, 1);

    okBt_ = new QPushButton(tr("OK"), this);
    okBt_->setObjectName("OkBt");
    okBt_->setDefault(true);
    printBt_ = namedButton("PrintBt", tr(" Print"), this);
    printBt_->setVisible(mode_ != ValuesDialogMode::UpdateOnly);
    hiddenCancelButton(this);
    setFixedSize(ClientWidth, gridHeight + BelowGrid);

    connect(okBt_, &QPushButton::clicked, this, [this] {
        storeGrid();
        if (mode_ == ValuesDialogMode::StoredForm && actions_.send) actions_.send(table_);
        accept();
    });
    connect(printBt_, &QPushButton::clicked, this, &TNewVarDlg::print);
}

void TNewVarDlg::placeButtons() {
    // Sized when shown, after the captions took the language in force.
    for (QPushButton* b : {okBt_, printBt_})
        b->resize(std::max(ButtonWidth, b->sizeHint().width()), b->sizeHint().height());
    const int top = height() - ButtonsAbove;
    okBt_->move(printBt_->isHidden() ? OkAlone : OkBesidePrint, top);
    printBt_->move(ClientWidth - OkBesidePrint - printBt_->width(), top);
}

void TNewVarDlg::showEvent(QShowEvent* event) {
    placeButtons();
    QDialog::showEvent(event);
    PlaceDialog(this);
    grid_->setFocus();
}

void TNewVarDlg::storeGrid() {
    auto entries = gridSlots(table_);
    for (int row = 0; row < grid_->rowCount(); ++row) {
        auto [slot, counter] = entries[static_cast<std::size_t>(row)];
        QString text = grid_->item(row, 1)->text().left(VariableSlot::ValueTextUnits - 1);
        slot->setValueText(std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                                          static_cast<std::size_t>(text.size())));
        slot->setValue(conversions_.encode(text, counter));
    }
}

void TNewVarDlg::fillValues() {
    auto entries = gridSlots(table_);
    for (int row = 0; row < grid_->rowCount(); ++row)
        grid_->item(row, 1)->setText(valueTextOf(*entries[static_cast<std::size_t>(row)].first));
}

void TNewVarDlg::print() {
    storeGrid();
    if (actions_.print && actions_.print(table_)) fillValues();
}

} // namespace etiqora::app
