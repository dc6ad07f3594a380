// The message box and dialog placement.
#include "app/shell/message_box.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/i18n/form_texts.h"
#include "app/shell/shell_rules.h"

namespace etiqora::app {

QWidget* mainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "QLedit") return w;
    return nullptr;
}

TMsgBoxDlg::TMsgBoxDlg(const QString& caption, const QString& text, bool yesNo, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint) {
    setObjectName("MsgBoxDlg");
    setWindowTitle(caption);
    keepUntranslated(this);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(text, this);
    label->setObjectName("TextLb");
    keepUntranslated(label);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setMinimumWidth(260);
    layout->addWidget(label);
    auto* buttons = new QDialogButtonBox(this);
    if (yesNo) {
        QPushButton* yes = buttons->addButton(QDialogButtonBox::Yes);
        yes->setObjectName("YesBt");
        yes->setDefault(true);
        buttons->addButton(QDialogButtonBox::No)->setObjectName("NoBt");
    } else {
        QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
        ok->setObjectName("OkBt");
        ok->setDefault(true);
    }
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TMsgBoxDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PlaceHighOverMainWindow(this);
}

void TMsgBoxDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The box keeps the focus while it is open.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        QTimer::singleShot(0, this, [this] {
            if (isVisible()) activateWindow();
        });
}

bool ShowMessageBox(const QString& caption, const QString& text, bool yesNo, QWidget* parent) {
    TMsgBoxDlg box(caption, text, yesNo, parent ? parent : mainWindow());
    return box.exec() == QDialog::Accepted;
}

namespace {

// Moves the window to where `rule` puts it within the main window's frame-less rectangle.
void placeOverMainWindow(QWidget* window, Point (*rule)(Size, Size)) {
    QWidget* main = mainWindow();
    if (!main || !window) return;
    Point at = rule({main->width(), main->height()}, {window->width(), window->height()});
    window->move(main->geometry().topLeft() + QPoint(at.x, at.y));
}

} // namespace

void PlaceHighOverMainWindow(QWidget* window) {
    placeOverMainWindow(window, placeMessageBox);
}

void PlaceThirdOfSpareOverMainWindow(QWidget* window) {
    placeOverMainWindow(window, placeThirdOfSpare);
}

void PlaceDialog(QWidget* dialog) {
    auto* main = qobject_cast<QMainWindow*>(mainWindow());
    if (!main || !dialog) return;
    QWidget* client = main->centralWidget() ? main->centralWidget() : main;
    dialog->adjustSize();
    Point at = placeDialog({client->width(), client->height()}, {dialog->width(), dialog->height()});
    dialog->move(client->mapToGlobal(QPoint(at.x, at.y)));
}

} // namespace etiqora::app
