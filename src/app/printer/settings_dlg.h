// "Settings and Diagnostic": program language, printer type, East Asian font, the serial and LAN link,
// the test-print mode, and the commands that make the printer report, reset, calibrate or set itself.
#pragma once

#include <QDialog>
#include <functional>

#include "link/operations/printer_context.h"
#include "settings/settings.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace etiqora::app {

class Languages;
class PrinterSession;

class TSettingsDlg : public QDialog {
    Q_OBJECT
public:
    TSettingsDlg(const Settings& settings, PrinterSession& printer, QWidget* parent);

    // The settings as OK takes them from the controls (the LAN address and port, and a UseLAN changed by
    // a printer command, also apply after Cancel).
    Settings chosen() const;
    const Settings& inForce() const { return settings_; }
    // The language files LangBox offers and what choosing one does (the program applies it at once);
    // without them the box stays disabled.
    void useLanguages(Languages* languages, std::function<void(const QString&)> choose);
    void LangBoxChange(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildPrinterGroup(QLayout* into);
    QGroupBox* buildLinkGroup();
    QGroupBox* buildCommandGroup();
    QGroupBox* buildSwitchGroup();
    void fillPorts();
    void fillLanguages();
    void applyTypeLayout();
    // UseLAN as UseLanBox shows it, whether or not the box is visible.
    int useLanChosen() const;
    // Runs `command` with the link set as the dialog shows it; the stored settings keep their port.
    void run(const std::function<void(const link::PrinterContext&)>& command);
    void getClock();
    void getSwitches();
    void setSwitches();

    Settings settings_;
    PrinterSession& printer_;
    Languages* languages_ = nullptr;
    std::function<void(const QString&)> chooseLanguage_;
    QComboBox* langBox_;
    QComboBox* prTypeBox_;
    QComboBox* asianSelBox_;
    QComboBox* portNumber_;
    QComboBox* bauds_;
    QComboBox* protocol_;
    QLabel* useLanLb_;
    QCheckBox* useLanBox_;
    QComboBox* printMode_;
    QLineEdit* clockData_;
    QPushButton* getClockBt_;
    QPushButton* calibrationBt_;
    QGroupBox* switchGroup_;
    QComboBox* prBauds_;
    std::vector<QCheckBox*> switchBoxes_;
};

} // namespace etiqora::app
