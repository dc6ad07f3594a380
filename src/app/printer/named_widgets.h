// Small makers of the named controls the printer and variable dialogs share.
#pragma once

#include <QDialog>
#include <QPushButton>

namespace etiqora::app {

// A push button with its objectName that Enter does not press unless it is made the default.
inline QPushButton* namedButton(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// The dialog's cancel button, kept out of sight: Esc closes the dialog as a click on it does.
inline QPushButton* hiddenCancelButton(QDialog* dialog) {
    QPushButton* b = namedButton("CanBt", QDialog::tr("Cancel"), dialog);
    b->hide();
    QObject::connect(b, &QPushButton::clicked, dialog, &QDialog::reject);
    return b;
}

} // namespace etiqora::app
