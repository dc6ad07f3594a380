// The printer object list.
#include "app/printer/obj_list_dlg.h"

#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/i18n/form_texts.h"
#include "app/printer/name_grid.h"
#include "app/printer/named_widgets.h"
#include "app/shell/message_box.h"

namespace etiqora::app {

TObjListDlg::TObjListDlg(Mode mode, const MessageTable& messages, Actions actions, QWidget* parent)
    : QDialog(parent), mode_(mode), messages_(messages), actions_(std::move(actions)) {
    setObjectName("ObjListDlg");
    setWindowTitle(tr("Object List"));
    // The caption, the memory line and the button are composed from the message table.
    keepUntranslated(this);
    auto* layout = new QVBoxLayout(this);
    infoLb_ = new QLabel(this);
    infoLb_->setObjectName("InfoLb");
    keepUntranslated(infoLb_);
    layout->addWidget(infoLb_);
    objList_ = new NameGrid(this);
    objList_->setObjectName("ObjList");
    connect(new QShortcut(QKeySequence::Delete, objList_), &QShortcut::activated, this,
            &TObjListDlg::deleteSelected);
    layout->addWidget(objList_);
    QPushButton* extractBt = namedButton("ExtractBt", text("ExtractLb"), this);
    extractBt->setDefault(true);
    keepUntranslated(extractBt);
    layout->addWidget(extractBt, 0, Qt::AlignCenter);
    connect(extractBt, &QPushButton::clicked, this, &TObjListDlg::ExtractBtClick);
    connect(objList_, &QListWidget::itemDoubleClicked, this, [this] { ExtractBtClick(); });
}

QString TObjListDlg::text(const char* label) const {
    return QString::fromStdString(messages_.text(label));
}

bool TObjListDlg::fill() {
    objList_->clear();
    std::optional<link::KindListing> listing = actions_.receive();
    if (!listing) return false;
    const bool pictures = mode_ == Mode::Picture;
    const std::uint32_t used = pictures ? listing->memory.graphics : listing->memory.fonts;
    infoLb_->setText(QString("%1 %2 , %3 %4")
                         .arg(used)
                         .arg(text("BytesLb"))
                         .arg(listing->memory.free)
                         .arg(text("FreeLb")));
    setWindowTitle(QString("%1 - %2 %3")
                       .arg(text(pictures ? "PicturesCapLb" : "FontsCapLb"))
                       .arg(listing->names.size())
                       .arg(text("ObjectsLb")));
    for (const std::string& name : listing->names) objList_->addItem(QString::fromStdString(name));
    return true;
}

void TObjListDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PlaceHighOverMainWindow(this);
}

void TObjListDlg::ExtractBtClick() {
    QListWidgetItem* item = objList_->currentItem();
    if (!item || !item->isSelected()) {
        ShowMessageBox(text("ErrorLb"), text("NoSelectionLb"), false, this);
        return;
    }
    const std::string name = item->text().toStdString();
    if (mode_ == Mode::Picture) actions_.pick(name);
    else picked_ = name;
    accept();
}

void TObjListDlg::deleteSelected() {
    QListWidgetItem* item = objList_->currentItem();
    if (!item || !item->isSelected()) return;
    if (!ShowMessageBox(text("DeleteLb"), text("ConfirmLb"), true, this)) return;
    if (actions_.remove(item->text().toStdString())) fill();
}

} // namespace etiqora::app
