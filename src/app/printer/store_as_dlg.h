// "Store as": the name a file or the current label is stored under in the printer, or the stored form
// the print dialog works with ("Select Form"), picked from the printer's names of that kind.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "messages/message_table.h"

class QLineEdit;

namespace etiqora::app {

class NameGrid;

class TStoreAsDlg : public QDialog {
    Q_OBJECT
public:
    // What is stored; the printer's names listed are of the matching kind (forms for both form modes).
    enum class Mode { FormFile = 0, PictureFile = 1, FontFile = 2, CurrentLabel = 3 };
    // Storing runs `store` with the dialog and the typed name; selecting runs `select` with a listed name
    // and closes.
    struct Actions {
        std::function<void(TStoreAsDlg&, const std::string&)> store;
        std::function<void(const std::string&)> select;
    };
    // Store mode when `actions.select` is empty; then `caption` is the opener's caption.
    TStoreAsDlg(Mode mode, const QString& caption, const MessageTable& messages, Actions actions,
                QWidget* parent);

    bool selecting() const { return static_cast<bool>(actions_.select); }
    // The printer's names, shown sorted; the name entry is emptied and takes the focus.
    void setNames(const std::vector<std::string>& names);
    bool listed(const std::string& name) const;

private:
    void StoreBtClick();
    void choose(const std::string& name);

    Actions actions_;
    NameGrid* nameList_;
    QLineEdit* nameEd_;
};

} // namespace etiqora::app
