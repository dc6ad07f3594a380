// The program's message box (a caption, a centred text, "OK" or "Yes" and "No") and the placement of
// every dialog over the main window.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;

namespace etiqora::app {

class TMsgBoxDlg : public QDialog {
    Q_OBJECT
public:
    TMsgBoxDlg(const QString& caption, const QString& text, bool yesNo, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// Shows the message box modally over the active main window; true for "OK" or "Yes".
bool ShowMessageBox(const QString& caption, const QString& text, bool yesNo = false, QWidget* parent = nullptr);

// Places a dialog over the main window's client area (see placeDialog).
void PlaceDialog(QWidget* dialog);
// Places a window centred horizontally over the main window, its top a third of the way down (the
// message box, the printer's object list).
void PlaceHighOverMainWindow(QWidget* window);
// Places a window centred horizontally over the main window, its top lower than the main window's by a
// third of the difference of their heights (the terminal).
void PlaceThirdOfSpareOverMainWindow(QWidget* window);

// The main window the dialogs are placed over, or nullptr.
QWidget* mainWindow();

} // namespace etiqora::app
