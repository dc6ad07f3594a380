// The store and form selection dialog.
#include "app/printer/store_as_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/i18n/form_texts.h"
#include "app/printer/name_grid.h"
#include "app/printer/named_widgets.h"

namespace etiqora::app {
namespace {

// Longest form or picture name; font names are limited to one character instead.
constexpr int NameLength = 8;

// Any mode other than PictureFile or FontFile, selection included, gets the forms heading.
const char* headingLabel(TStoreAsDlg::Mode mode) {
    switch (mode) {
    case TStoreAsDlg::Mode::PictureFile: return "ExistPicsLb";
    case TStoreAsDlg::Mode::FontFile: return "ExistFontsLb";
    default: return "ExistFormsLb";
    }
}

} // namespace

TStoreAsDlg::TStoreAsDlg(Mode mode, const QString& caption, const MessageTable& messages, Actions actions,
                         QWidget* parent)
    : QDialog(parent), actions_(std::move(actions)) {
    setObjectName("StoreAsDlg");
    auto text = [&messages](const char* label) { return QString::fromStdString(messages.text(label)); };
    // When selecting, the title comes from the message table and `caption` is ignored.
    setWindowTitle(selecting() ? text("SelectFormLb") : caption);
    // Every text depends on the mode and comes from the message table.
    keepUntranslated(this);
    auto* layout = new QVBoxLayout(this);
    auto* existLb = new QLabel(text(headingLabel(mode)), this);
    existLb->setObjectName("ExistLb");
    keepUntranslated(existLb);
    layout->addWidget(existLb);

    nameList_ = new NameGrid(this);
    nameList_->setObjectName("NameList");
    layout->addWidget(nameList_);

    auto* entry = new QHBoxLayout;
    auto* nameLb = new QLabel(text(selecting() ? "FormNameLb" : "StoreAsLb"), this);
    nameLb->setObjectName("NameLb");
    keepUntranslated(nameLb);
    nameEd_ = new QLineEdit(this);
    nameEd_->setObjectName("NameEd");
    nameEd_->setMaxLength(mode == Mode::FontFile ? 1 : NameLength);
    nameLb->setBuddy(nameEd_);
    QPushButton* storeBt = namedButton("StoreBt", text(selecting() ? "SelectLb" : "StoreLb"), this);
    storeBt->setDefault(true);
    keepUntranslated(storeBt);
    entry->addWidget(nameLb);
    entry->addWidget(nameEd_, 1);
    entry->addWidget(storeBt);
    layout->addLayout(entry);

    // Names are upper case whatever is typed.
    connect(nameEd_, &QLineEdit::textEdited, this, [this](const QString& typed) {
        const int at = nameEd_->cursorPosition();
        nameEd_->setText(typed.toUpper());
        nameEd_->setCursorPosition(at);
    });
    // One press only copies the name; a double-click also chooses it.
    connect(nameList_, &QListWidget::itemPressed, this,
            [this](QListWidgetItem* item) { nameEd_->setText(item->text()); });
    connect(nameList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        nameEd_->setText(item->text());
        choose(item->text().toStdString());
    });
    connect(storeBt, &QPushButton::clicked, this, &TStoreAsDlg::StoreBtClick);
}

// Clears the typed name and focuses the edit, ready for the next entry.
void TStoreAsDlg::setNames(const std::vector<std::string>& names) {
    nameList_->clear();
    for (const std::string& name : names) nameList_->addItem(QString::fromStdString(name));
    nameEd_->clear();
    nameEd_->setFocus();
}

// Exact, case-sensitive match against the names shown.
bool TStoreAsDlg::listed(const std::string& name) const {
    const QString wanted = QString::fromStdString(name);
    for (int i = 0; i < nameList_->count(); ++i)
        if (nameList_->item(i)->text() == wanted) return true;
    return false;
}

// An empty name does nothing. Selecting needs a name already listed, while storing accepts a new
// one.
void TStoreAsDlg::StoreBtClick() {
    const std::string name = nameEd_->text().toStdString();
    if (name.empty()) return;
    if (selecting() && !listed(name)) return;
    choose(name);
}

// Storing leaves the dialog open and passes it to the store callback. Selecting accepts the dialog
// first and only then runs select.
void TStoreAsDlg::choose(const std::string& name) {
    if (!selecting()) {
        actions_.store(*this, name);
        return;
    }
    accept();
    actions_.select(name);
}

} // namespace etiqora::app
