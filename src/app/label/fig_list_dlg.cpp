// The Object List dialog on the core descriptions; every change goes through the main window's steps.
#include "app/label/fig_list_dlg.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/figures/figure_dialogs.h"
#include "app/shell/main_window.h"
#include "app/shell/message_box.h"
#include "document/list_operations.h"
#include "document/object_description.h"

namespace etiqora::app {

TFigListDlg::TFigListDlg(TQLedit& window, QWidget* parent) : QDialog(parent), window_(window) {
    setObjectName("FigListDlg");
    setWindowTitle(tr("Object List"));
    grid_ = new QTableWidget(this);
    grid_->setObjectName("Obj");
    grid_->setColumnCount(ObjectRow::ColumnCount);
    grid_->setHorizontalHeaderLabels({" No", "", window_.message("TypeLb"), "X", "Y", window_.message("RotationLb"),
                                      window_.message("DataLb"), ""});
    static constexpr int Widths[] = {35, 20, 300, 44, 44, 120, 244};
    for (int c = 0; c < 7; ++c) grid_->setColumnWidth(c, Widths[c]);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->verticalHeader()->hide();
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    grid_->setMinimumWidth(840);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const QString& caption, void (TFigListDlg::*slot)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
    };
    button("SelectionBt", tr("Selection"), &TFigListDlg::SelectionBtClick);
    button("EditBt", tr("Edit"), &TFigListDlg::EditBtClick);
    button("DeleteBt", tr("Delete"), &TFigListDlg::DeleteBtClick);
    button("MoveUpBt", tr("Move Up"), &TFigListDlg::MoveUpBtClick);
    button("MoveDownBt", tr("Move Down"), &TFigListDlg::MoveDownBtClick);
    confirmBox_ = new QCheckBox(tr("Confirm Delete"), this);
    confirmBox_->setObjectName("ConfirmBox");
    confirmBox_->setChecked(true);
    buttons->addStretch();
    buttons->addWidget(confirmBox_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(buttons);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { SelectionBtClick(); });
    connect(grid_, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        int row = grid_->rowAt(at.y());
        if (row < 0) return;
        grid_->selectRow(row);
        EditBtClick();
    });
}

bool TFigListDlg::buildRows() {
    LabelDocument& document = window_.document();
    DescriptionTexts texts = DescriptionTexts::fromMessages(window_.messages());
    // Each kind goes by its Draw menu entry, in the language in force.
    static constexpr std::pair<FigureKind, const char*> Entries[] = {
        {FigureKind::Text, "TextM"},         {FigureKind::Barcode, "BarcodeM"},   {FigureKind::Bar, "RectangleM"},
        {FigureKind::Line, "LineM"},         {FigureKind::Box, "BoxM"},           {FigureKind::Picture, "PictureM"},
        {FigureKind::Pdf417, "Pdf417M"},     {FigureKind::QrCode, "QrCodeM"},     {FigureKind::RoundBox, "RoundBoxM"},
        {FigureKind::Ellipse, "EllipseM"},   {FigureKind::Aztec, "AztecM"},       {FigureKind::DataMatrix, "DataMatrixM"},
        {FigureKind::TrueTypeText, "TrueTypeM"}};
    for (const auto& [kind, entry] : Entries)
        if (const QAction* a = window_.action(entry))
            texts.kindCaptions[static_cast<std::size_t>(kind)] = QString(a->text()).remove('&').toStdString();
    DescriptionOptions options;
    options.eastAsianFont = window_.geometryOptions().eastAsianFont;
    options.highestResidentFont = options.eastAsianFont ? 6 : 5;
    std::vector<ObjectRow> rows = buildObjectRows(document, texts, options);
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < ObjectRow::ColumnCount; ++c)
            grid_->setItem(r, c, new QTableWidgetItem(QString::fromStdString(rows[r].columns[c])));
    // At most 16 rows (the header among them) are shown at once.
    int shown = std::min(static_cast<int>(rows.size()) + 1, 16);
    grid_->setMinimumHeight(shown * grid_->verticalHeader()->defaultSectionSize() + 3);
    return !rows.empty();
}

int TFigListDlg::currentRow() const {
    return grid_->currentRow() + 1;
}

Figure* TFigListDlg::figureOfRow(int row) {
    int n = 0;
    for (Figure& f : window_.document().figures)
        if (f.kind != FigureKind::DownloadedFont && ++n == row) return &f;
    return nullptr;
}

void TFigListDlg::selectRow(int row) {
    if (row >= 1 && row <= grid_->rowCount()) {
        grid_->selectRow(row - 1);
        grid_->setCurrentCell(row - 1, 0);
        grid_->scrollToItem(grid_->item(row - 1, 0));
    }
}

void TFigListDlg::SelectionBtClick() {
    int row = currentRow();
    Figure* f = figureOfRow(row);
    if (!f) return;
    f->set(Selected, !f->has(Selected));
    grid_->item(row - 1, ObjectRow::Mark)->setText(f->has(Selected) ? "#" : "");
    window_.selectionChanged();
}

void TFigListDlg::EditBtClick() {
    int row = currentRow();
    Figure* f = figureOfRow(row);
    if (!f) return;
    Figure edited = *f;
    if (!editFigureDialog(f->kind, edited, false, this)) return;
    window_.changeDocument([&](LabelDocument&) {
        *f = std::move(edited);
        return true;
    });
    buildRows();
    selectRow(row);
}

void TFigListDlg::DeleteBtClick() {
    int row = currentRow();
    Figure* f = figureOfRow(row);
    if (!f) return;
    if (confirmBox_->isChecked()) {
        QString caption = window_.message("DeleteLb") + " " + grid_->item(row - 1, ObjectRow::Description)->text();
        if (!ShowMessageBox(caption, window_.message("ConfirmLb"), true, this)) return;
    }
    window_.changeDocument([&](LabelDocument& d) {
        d.figures.RemoveFigure(f);
        return true;
    });
    if (!buildRows()) {
        QApplication::processEvents();
        ShowMessageBox(window_.message("WarningLb"), window_.message("NoObjectsLb"), false, this);
        accept();
        return;
    }
    selectRow(std::min(row, grid_->rowCount()));
}

void TFigListDlg::MoveUpBtClick() {
    int row = currentRow();
    if (!window_.changeDocument([&](LabelDocument& d) { return MoveRowUp(d, row); })) return;
    buildRows();
    selectRow(row - 1);
}

void TFigListDlg::MoveDownBtClick() {
    int row = currentRow();
    if (!window_.changeDocument([&](LabelDocument& d) { return MoveRowDown(d, row); })) return;
    buildRows();
    selectRow(row + 1);
}

} // namespace etiqora::app
