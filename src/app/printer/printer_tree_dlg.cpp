// The printer file tree.
#include "app/printer/printer_tree_dlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/printer/named_widgets.h"

namespace etiqora::app {
namespace {

constexpr link::ObjectKind Kinds[] = {link::ObjectKind::Forms, link::ObjectKind::Graphics,
                                      link::ObjectKind::Fonts};

int level(const QTreeWidgetItem* item) {
    int depth = 0;
    for (const QTreeWidgetItem* p = item->parent(); p; p = p->parent()) ++depth;
    return depth;
}

} // namespace

TPrinterTreeDlg::TPrinterTreeDlg(const MessageTable& messages, unsigned& expandedKinds, Actions actions,
                                 QWidget* parent)
    : QDialog(parent), messages_(messages), expandedKinds_(expandedKinds), actions_(std::move(actions)) {
    setObjectName("PrinterTreeDlg");
    setWindowTitle(tr("Files in Printer"));
    auto* layout = new QVBoxLayout(this);
    tree_ = new QTreeWidget(this);
    tree_->setObjectName("PrinterTree");
    tree_->setHeaderHidden(true);
    tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setExpandsOnDoubleClick(false);
    tree_->setMinimumSize(360, 300);
    layout->addWidget(tree_);

    auto* buttons = new QHBoxLayout;
    editBt_ = namedButton("EditBt", tr("Edit"), this);
    saveBt_ = namedButton("SaveBt", tr("Save"), this);
    deleteBt_ = namedButton("DeleteBt", tr("Delete"), this);
    for (QPushButton* b : {editBt_, saveBt_, deleteBt_}) buttons->addWidget(b);
    layout->addLayout(buttons);
    statusLb_ = new QLabel(this);
    statusLb_->setObjectName("StatusLb");
    statusLb_->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(statusLb_);

    // The selection stays among the siblings of the current node.
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, [this] {
        QTreeWidgetItem* current = tree_->currentItem();
        if (!current) return;
        const QSignalBlocker block(tree_);
        for (QTreeWidgetItem* item : tree_->selectedItems())
            if (item->parent() != current->parent()) item->setSelected(false);
        TreeClick();
    });
    // A double click or Enter opens a form or saves; the Delete key deletes.
    connect(tree_, &QTreeWidget::itemActivated, this, [this] { TreeDblClick(); });
    connect(new QShortcut(QKeySequence::Delete, tree_), &QShortcut::activated, this, [this] {
        if (deleteBt_->isEnabled()) DeleteBtClick();
    });
    connect(editBt_, &QPushButton::clicked, this, &TPrinterTreeDlg::EditBtClick);
    connect(saveBt_, &QPushButton::clicked, this, &TPrinterTreeDlg::SaveBtClick);
    connect(deleteBt_, &QPushButton::clicked, this, &TPrinterTreeDlg::DeleteBtClick);
}

void TPrinterTreeDlg::fill(const link::PrinterInfo& info) {
    const QSignalBlocker block(tree_);
    tree_->clear();
    auto* root = new QTreeWidgetItem(tree_, {QString::fromStdString(info.identification)});
    for (link::ObjectKind kind : Kinds) {
        auto* node = new QTreeWidgetItem(root, {QString::fromStdString(link::kindNodeText(info, kind, messages_))});
        node->setData(0, Qt::UserRole, static_cast<int>(kind));
        for (const std::string& name : info.names[static_cast<std::size_t>(kind)])
            new QTreeWidgetItem(node, {QString::fromStdString(name)});
        node->sortChildren(0, Qt::AscendingOrder);
        node->setExpanded((expandedKinds_ >> static_cast<int>(kind)) & 1u);
    }
    statusLb_->setText(QString::fromStdString(link::storageStatusText(info, messages_)));
    root->setExpanded(true);
    tree_->setCurrentItem(root);
    root->setSelected(true);
    for (QPushButton* b : {editBt_, saveBt_, deleteBt_}) b->setEnabled(false);
}

void TPrinterTreeDlg::showEvent(QShowEvent* event) {
    closedByEdit_ = false;
    saveBt_->setEnabled(true);
    QDialog::showEvent(event);
}

void TPrinterTreeDlg::done(int result) {
    noteExpanded();
    QDialog::done(result);
}

void TPrinterTreeDlg::noteExpanded() {
    expandedKinds_ = 0;
    for (link::ObjectKind kind : Kinds)
        if (QTreeWidgetItem* node = kindNode(kind); node && node->isExpanded())
            expandedKinds_ |= 1u << static_cast<int>(kind);
}

QTreeWidgetItem* TPrinterTreeDlg::kindNode(link::ObjectKind kind) const {
    QTreeWidgetItem* root = tree_->topLevelItem(0);
    return root ? root->child(static_cast<int>(kind)) : nullptr;
}

void TPrinterTreeDlg::TreeClick() {
    const QList<QTreeWidgetItem*> items = tree_->selectedItems();
    if (items.empty()) {
        for (QPushButton* b : {editBt_, saveBt_, deleteBt_}) b->setEnabled(false);
        return;
    }
    if (level(items.front()) < 2) {
        editBt_->setEnabled(false);
        deleteBt_->setEnabled(false);
        saveBt_->setEnabled(items.size() == 1 && items.front()->childCount() > 0);
    } else {
        saveBt_->setEnabled(true);
        deleteBt_->setEnabled(true);
        editBt_->setEnabled(items.size() == 1);
    }
    if (items.front()->parent() != kindNode(link::ObjectKind::Forms)) editBt_->setEnabled(false);
}

void TPrinterTreeDlg::EditBtClick() {
    const QList<QTreeWidgetItem*> items = tree_->selectedItems();
    if (!editBt_->isEnabled() || items.size() != 1) return;
    const std::string name = items.front()->text(0).toStdString();
    if (!actions_.edit(name)) return;
    closedByEdit_ = true;
    accept();
}

void TPrinterTreeDlg::TreeDblClick() {
    if (editBt_->isEnabled()) EditBtClick();
    else if (saveBt_->isEnabled()) SaveBtClick();
}

void TPrinterTreeDlg::SaveBtClick() {
    const QList<QTreeWidgetItem*> items = tree_->selectedItems();
    if (items.empty()) return;
    std::vector<PrinterObject> objects;
    auto addNamesOf = [&objects](QTreeWidgetItem* node) {
        const auto kind = static_cast<link::ObjectKind>(node->data(0, Qt::UserRole).toInt());
        for (int i = 0; i < node->childCount(); ++i)
            objects.push_back({kind, node->child(i)->text(0).toStdString()});
    };
    switch (level(items.front())) {
    case 0:
        for (link::ObjectKind kind : Kinds) addNamesOf(kindNode(kind));
        break;
    case 1: addNamesOf(items.front()); break;
    default:
        for (QTreeWidgetItem* item : items) {
            const auto kind = static_cast<link::ObjectKind>(item->parent()->data(0, Qt::UserRole).toInt());
            objects.push_back({kind, item->text(0).toStdString()});
        }
        if (objects.size() == 1) {
            actions_.saveOne(objects.front());
            return;
        }
    }
    if (!objects.empty()) actions_.saveMany(objects);
}

void TPrinterTreeDlg::DeleteBtClick() {
    const QList<QTreeWidgetItem*> items = tree_->selectedItems();
    if (items.empty() || level(items.front()) != 2) return;
    const auto kind = static_cast<link::ObjectKind>(items.front()->parent()->data(0, Qt::UserRole).toInt());
    std::vector<std::string> names;
    for (QTreeWidgetItem* item : items) names.push_back(item->text(0).toStdString());
    if (!actions_.remove(kind, names)) return;
    // The tree shows what the printer holds now; a printer that stopped answering ends the dialog.
    noteExpanded();
    std::optional<link::PrinterInfo> info = actions_.read();
    if (!info) {
        reject();
        return;
    }
    fill(*info);
    // Filling selects the root without a click: the buttons follow that selection as they would a click.
    TreeClick();
}

} // namespace etiqora::app
