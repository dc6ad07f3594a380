// "Settings and Diagnostic": settings taken on OK; printer commands sent with the link as shown.
#include "app/printer/settings_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <ctime>

#include "app/i18n/form_texts.h"
#include "app/i18n/languages.h"
#include "app/printer/drop_down_box.h"
#include "app/printer/named_widgets.h"
#include "app/printer/printer_session.h"
#include "app/printer/setup_lan.h"
#include "app/shell/message_box.h"
#include "link/operations/settings_commands.h"

namespace etiqora::app {

namespace {

// Creates a combo box owned by `parent`, gives it an object name so it can be found by name, and
// fills it with `items`.
QComboBox* combo(const char* name, const QStringList& items, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    return box;
}

// The switch check boxes with the bit of the switch string each stands for.
struct SwitchBox {
    const char* name;
    const char* caption;
    // Pointer to the matching bool in replies::SwitchSettings; getSwitches reads through it and
    // setSwitches writes through it, so a box and its bit never need to be matched by hand.
    bool replies::SwitchSettings::*flag;
};
// The order counts: switchBoxes_ is built in this order, so switchBoxes_[i] pairs with
// SwitchBoxes[i], and the constructor relies on Xon/Xoff being entry 0.
constexpr SwitchBox SwitchBoxes[] = {
    {"DIP_Protocol", "Xon/Xoff protocol", &replies::SwitchSettings::xonXoff},
    {"DIP_LbMode", "Label mode", &replies::SwitchSettings::labelMode},
    {"DIP_AutoLabel", "Auto label", &replies::SwitchSettings::autoLabel},
    {"DIP_TermMode", "Terminal mode", &replies::SwitchSettings::terminalMode},
    {"DIP_Narrow", "Narrow paper", &replies::SwitchSettings::narrowPaper},
    {"DIP_Cutter", "Cutter disabled", &replies::SwitchSettings::cutterDisabled},
    {"DIP_BlackMark", "Black mark", &replies::SwitchSettings::blackMark},
};

} // namespace

// Every group is built before any control is given a value, because the value steps below use the
// pointers the builders set.
TSettingsDlg::TSettingsDlg(const Settings& settings, PrinterSession& printer, QWidget* parent)
    : QDialog(parent), settings_(settings), printer_(printer) {
    setObjectName("SettingsDlg");
    setWindowTitle(tr("Settings and Diagnostic"));
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    buildPrinterGroup(left);
    left->addWidget(buildLinkGroup());
    auto* testPrint = new QGroupBox(tr("Test print"), this);
    testPrint->setObjectName("TestPrintGb");
    auto* testLayout = new QVBoxLayout(testPrint);
    const QStringList modes{tr("Use stored fonts and graphics"), tr("Send fonts and graphics directly")};
    printMode_ = combo("TPrintMode", modes, testPrint);
    testLayout->addWidget(printMode_);
    left->addWidget(testPrint);
    left->addStretch();
    columns->addLayout(left);
    columns->addWidget(buildCommandGroup(), 0, Qt::AlignTop);
    columns->addWidget(buildSwitchGroup(), 0, Qt::AlignTop);

    // The dialog takes the width of its visible groups: 8 pixels right of the last one, which stands 10
    // pixels right of the one before (so without the switch settings the client ends 2 pixels left of
    // where they would stand).
    columns->setSpacing(10);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(columns);
    auto* okBt = new QPushButton(tr("OK"), this);
    okBt->setObjectName("OkBt");
    okBt->setDefault(true);
    layout->addWidget(okBt, 0, Qt::AlignHCenter);
    connect(okBt, &QPushButton::clicked, this, &QDialog::accept);
    hiddenCancelButton(this);

    // The printer's baud list starts with 1200: the computer's rate is the item after.
    prBauds_->setCurrentIndex(std::clamp(settings_.Bauds + 1, 0, 7));
    // Protocol item 1 is "Xon / Xoff".
    switchBoxes_[0]->setChecked(settings_.Protocol == 1);
    // The port box is still empty here, so fillPorts chooses by settings_.Port instead of by name.
    fillPorts();
    bauds_->setCurrentIndex(settings_.Bauds);
    protocol_->setCurrentIndex(settings_.Protocol);
    printMode_->setCurrentIndex(settings_.DirectGraphics ? 1 : 0);
    // The clamp keeps the index within the five East Asian items.
    asianSelBox_->setCurrentIndex(std::clamp(settings_.EastAsianFont, 0, 4));
    prTypeBox_->setCurrentIndex(settings_.PrinterType);
    // Called directly, before the signal is connected, so the layout for the starting type is
    // applied once.
    applyTypeLayout();
    // The box follows UseLAN even when it is hidden (any type but 3). This undoes the unchecking
    // done by applyTypeLayout, so useLanChosen keeps the stored value until the user changes the
    // type.
    useLanBox_->setChecked(settings_.UseLAN == 1);
    connect(prTypeBox_, &QComboBox::currentIndexChanged, this, &TSettingsDlg::applyTypeLayout);
    // Language names, printer types, ports and rates are the same in every language.
    for (QComboBox* box : {langBox_, prTypeBox_, portNumber_, bauds_, prBauds_})
        keepUntranslated(box);
    // Stays disabled until fillLanguages finds language files when the dialog is shown.
    langBox_->setEnabled(false);
    // activated fires only on a user's choice, never on setCurrentIndex, so filling or selecting
    // in code does not change the language.
    connect(langBox_, &QComboBox::activated, this, &TSettingsDlg::LangBoxChange);
}

// fillLanguages uses these each time the dialog is shown; a null `languages` leaves the box
// disabled.
void TSettingsDlg::useLanguages(Languages* languages, std::function<void(const QString&)> choose) {
    languages_ = languages;
    chooseLanguage_ = std::move(choose);
}

void TSettingsDlg::fillLanguages() {
    if (!languages_) return;
    // Files added since the start appear here (the Language menu keeps its entries).
    const int count = languages_->FindLanguageFiles(QString::fromStdString(settings_.ProgramLanguage), false);
    // Stops the box from signalling while it is cleared and refilled.
    const QSignalBlocker block(langBox_);
    langBox_->clear();
    langBox_->addItems(languages_->displayNames());
    langBox_->setCurrentIndex(languages_->selected());
    langBox_->setEnabled(count > 0);
}

// fileNames() and displayNames() are taken to share one order, so the box index picks the file.
// The bounds check drops -1 and stale indexes. The choice goes into settings_ first, so chosen()
// and inForce() carry it even after Cancel.
void TSettingsDlg::LangBoxChange(int index) {
    if (!languages_ || index < 0 || index >= languages_->fileNames().size()) return;
    const QString file = languages_->fileNames()[index];
    settings_.ProgramLanguage = file.toStdString();
    if (chooseLanguage_) chooseLanguage_(file);
}

void TSettingsDlg::buildPrinterGroup(QLayout* into) {
    auto* language = new QGroupBox(tr(" Program Language "), this);
    language->setObjectName("LanguageGb");
    auto* langLayout = new QVBoxLayout(language);
    // Shows only the current language's name until fillLanguages fills in the full list.
    langBox_ = combo("LangBox", {QString::fromStdString(settings_.ProgramLanguage)}, language);
    langLayout->addWidget(langBox_);
    into->addWidget(language);
    auto* printer = new QGroupBox(tr("Printer"), this);
    printer->setObjectName("PrinterGb");
    auto* printerLayout = new QVBoxLayout(printer);
    // A type's position in this list is its PrinterType value.
    QStringList types{"QM-20H", "QM-4000H", "QM-20X"};
    // Only the printer's identification sets the fourth type; while it is in force the box shows it.
    if (settings_.PrinterType == 3) types << "QM-300X";
    prTypeBox_ = combo("PrTypeBox", types, printer);
    printerLayout->addWidget(prTypeBox_);
    into->addWidget(printer);
    auto* asian = new QGroupBox(tr("East Asian languages"), this);
    asian->setObjectName("AsianGb");
    auto* asianLayout = new QVBoxLayout(asian);
    asianSelBox_ = combo("AsianSelBox",
                         {tr("None"), tr("Simplified Chinese (GB2312)"), tr("Traditional Chinese (BIG5)"),
                          tr("Japanese (Shift-JIS)"), tr("Korean")},
                         asian);
    asianLayout->addWidget(asianSelBox_);
    into->addWidget(asian);
}

QGroupBox* TSettingsDlg::buildLinkGroup() {
    auto* group = new QGroupBox(tr("Communication"), this);
    group->setObjectName("CommGb");
    auto* form = new QFormLayout(group);
    // Ports come and go: the list is read again each time it drops down.
    portNumber_ = new DropDownBox([this] { fillPorts(); }, group);
    portNumber_->setObjectName("PortNumber");
    form->addRow(tr("Serial Port:"), portNumber_);
    // The item index is stored as Settings::Bauds, so index 0 is 2400.
    bauds_ = combo("Bauds", {"2400", "4800", "9600", "19200", "38400", "57600", "115200"}, group);
    form->addRow(tr("Bauds:"), bauds_);
    protocol_ = combo("Protocol", {tr("Hardware"), tr("Xon / Xoff"), tr("None")}, group);
    form->addRow(tr("Protocol:"), protocol_);
    useLanLb_ = new QLabel(tr("Use LAN:"), group);
    useLanLb_->setObjectName("UseLanLb");
    useLanBox_ = new QCheckBox(group);
    useLanBox_->setObjectName("UseLanBox");
    form->addRow(useLanLb_, useLanBox_);
    QPushButton* lanBt = namedButton("LAN_Bt", tr("LAN Settings"), group);
    form->addRow(lanBt);
    // The LAN dialog writes to settings_ only when accepted; Cancel there leaves the address and
    // port as they were.
    connect(lanBt, &QPushButton::clicked, this, [this] {
        TSetupLAN lan(settings_.TCP_Address, settings_.TCP_Port, this);
        if (lan.exec() != QDialog::Accepted) return;
        settings_.TCP_Address = lan.address();
        settings_.TCP_Port = lan.port();
    });
    return group;
}

QGroupBox* TSettingsDlg::buildCommandGroup() {
    auto* group = new QGroupBox(tr("Diagnostic"), this);
    group->setObjectName("DiagnosticGb");
    auto* layout = new QVBoxLayout(group);
    // Builds a button that sends one fixed printer command through run, using the link as the
    // controls show it.
    auto sender = [this](const char* name, const QString& caption, std::string_view command) {
        QPushButton* b = namedButton(name, caption, this);
        connect(b, &QPushButton::clicked, this, [this, command] {
            run([command](const link::PrinterContext& c) { link::SendPrinterCommand(c, command); });
        });
        return b;
    };
    layout->addWidget(sender("DiagnBt", tr("Diagnostic Information"), link::printer_command::Diagnostic));
    layout->addWidget(sender("FormsBt", tr("Forms List"), link::printer_command::FormsList));
    layout->addWidget(sender("GraphicsBt", tr("Graphics List"), link::printer_command::GraphicsList));
    layout->addWidget(sender("FontsBt", tr("Fonts List"), link::printer_command::FontsList));
    layout->addWidget(
        sender("DefaultBt", tr("Default Parameters"), link::printer_command::DefaultParameters));
    QPushButton* resetBt = namedButton("ResetBt", tr("Reset Printer"), this);
    connect(resetBt, &QPushButton::clicked, this, [this] { run([](auto& c) { link::ResetPrinter(c); }); });
    layout->addWidget(resetBt);
    calibrationBt_ = namedButton("CalibrationBt", tr("Calibration"), this);
    // run is synchronous, so the button stays disabled until Calibrate returns and is then
    // re-enabled.
    connect(calibrationBt_, &QPushButton::clicked, this, [this] {
        calibrationBt_->setEnabled(false);
        run([](auto& c) { link::Calibrate(c); });
        calibrationBt_->setEnabled(true);
    });
    layout->addWidget(calibrationBt_);

    auto* clock = new QGroupBox(tr(" Clock "), group);
    clock->setObjectName("ClockGb");
    auto* clockLayout = new QHBoxLayout(clock);
    clockData_ = new QLineEdit(clock);
    clockData_->setObjectName("ClockData");
    clockData_->setReadOnly(true);
    clockData_->setMinimumWidth(150);
    QPushButton* setClockBt = namedButton("SetClock", tr("Set"), clock);
    getClockBt_ = namedButton("GetClock", tr("Get"), clock);
    clockLayout->addWidget(clockData_);
    clockLayout->addWidget(setClockBt);
    clockLayout->addWidget(getClockBt_);
    // Reads the computer's local time at the moment of the click and hands a copy of it to the
    // command.
    connect(setClockBt, &QPushButton::clicked, this, [this] {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        run([local](auto& c) { link::SetClock(c, local); });
    });
    connect(getClockBt_, &QPushButton::clicked, this, &TSettingsDlg::getClock);
    layout->addWidget(clock);
    return group;
}

QGroupBox* TSettingsDlg::buildSwitchGroup() {
    switchGroup_ = new QGroupBox(tr(" Printer Settings "), this);
    switchGroup_->setObjectName("PrSettingsGb");
    auto* layout = new QVBoxLayout(switchGroup_);
    auto* form = new QFormLayout;
    prBauds_ = combo("PrBauds", {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"},
                     switchGroup_);
    form->addRow(tr("Bauds:"), prBauds_);
    layout->addLayout(form);
    // One check box per SwitchBoxes entry, in table order, so the vector index matches the table
    // index.
    for (const SwitchBox& s : SwitchBoxes) {
        auto* box = new QCheckBox(tr(s.caption), switchGroup_);
        box->setObjectName(s.name);
        switchBoxes_.push_back(box);
        layout->addWidget(box);
    }
    auto* buttons = new QHBoxLayout;
    QPushButton* getBt = namedButton("GetBt", tr("Get"), switchGroup_);
    QPushButton* setBt = namedButton("SetBt", tr("Set"), switchGroup_);
    buttons->addWidget(getBt);
    buttons->addWidget(setBt);
    layout->addLayout(buttons);
    connect(getBt, &QPushButton::clicked, this, &TSettingsDlg::getSwitches);
    connect(setBt, &QPushButton::clicked, this, &TSettingsDlg::setSwitches);
    return switchGroup_;
}

// The language list is refreshed before each show, so files added while the dialog was closed
// appear.
void TSettingsDlg::showEvent(QShowEvent* event) {
    fillLanguages();
    QDialog::showEvent(event);
    PlaceDialog(this);
}

// Example: on the first call the text is empty, so settings_.Port is used; if it is 5 but only
// three ports exist, item 0 is chosen. On a later drop-down, a name no longer listed gives indexOf
// -1, which also falls back to 0. With no ports at all the box is left with no current item.
void TSettingsDlg::fillPorts() {
    // The port chosen in the box stays chosen while it is listed; at first the one of the settings. Any
    // other falls back to the first port.
    const QString chosen = portNumber_->currentText();
    const QStringList names = printer_.portNames();
    const int at = chosen.isEmpty() ? settings_.Port : names.indexOf(chosen);
    portNumber_->clear();
    portNumber_->addItems(names);
    portNumber_->setCurrentIndex(at >= 0 && at < names.size() ? at : 0);
}

// Only type 3 shows the switch group and the LAN check box. Leaving type 3 unchecks LAN, so
// useLanChosen gives 0; coming back restores it from settings_.UseLAN, which run may have changed.
// activate() resizes the fixed-size dialog at once.
void TSettingsDlg::applyTypeLayout() {
    const bool type3 = prTypeBox_->currentIndex() == 3;
    switchGroup_->setVisible(type3);
    useLanLb_->setVisible(type3);
    useLanBox_->setVisible(type3);
    useLanBox_->setChecked(type3 && settings_.UseLAN == 1);
    layout()->activate();
}

int TSettingsDlg::useLanChosen() const {
    return useLanBox_->isChecked() ? 1 : 0;
}

// Starts from settings_, so the language, the LAN address and port, and any UseLAN changed by run
// are kept, and then puts the controls' values over it. The max(0, …) turns an empty port list
// into port 0.
Settings TSettingsDlg::chosen() const {
    Settings out = settings_;
    out.Port = std::max(0, portNumber_->currentIndex());
    out.Bauds = bauds_->currentIndex();
    out.Protocol = protocol_->currentIndex();
    out.DirectGraphics = printMode_->currentIndex();
    out.PrinterType = prTypeBox_->currentIndex();
    out.EastAsianFont = asianSelBox_->currentIndex();
    out.UseLAN = useLanChosen();
    return out;
}

// When the LAN check box differs from the UseLAN in force, the open link is disconnected, with
// pauses around the switch, and the new UseLAN is stored, so only the first command after a change
// reconnects. Port, rate and protocol go into a copy used only for this command.
void TSettingsDlg::run(const std::function<void(const link::PrinterContext&)>& command) {
    link::PrinterLink& link = printer_.link();
    const int useLan = useLanChosen();
    if (useLan != settings_.UseLAN) {
        link.Disconnect();
        link.pause(200);
        settings_.UseLAN = useLan;
        link.pause(100);
    }
    Settings shown = settings_;
    shown.Port = std::max(0, portNumber_->currentIndex());
    shown.Bauds = bauds_->currentIndex();
    shown.Protocol = protocol_->currentIndex();
    command(printer_.context(shown));
}

void TSettingsDlg::getClock() {
    getClockBt_->setEnabled(false);
    // The button is disabled for the whole synchronous read and enabled again afterwards.
    run([this](auto& c) { clockData_->setText(QString::fromStdString(link::GetClock(c))); });
    getClockBt_->setEnabled(true);
}

void TSettingsDlg::getSwitches() {
    run([this](const link::PrinterContext& c) {
        auto switches = link::GetSwitches(c);
        if (!switches) {
            // A link that has shown why it could not open leaves the field empty, as the clock does.
            clockData_->setText(QString::fromStdString(c.shortNoResponseText()));
            return;
        }
        // baudItem indexes the printer's list, where 0 is 1200.
        prBauds_->setCurrentIndex(switches->baudItem);
        for (std::size_t i = 0; i < switchBoxes_.size(); ++i)
            switchBoxes_[i]->setChecked((*switches).*(SwitchBoxes[i].flag));
    });
}

void TSettingsDlg::setSwitches() {
    replies::SwitchSettings switches;
    // max(0, …) stops a box with no current item from sending -1.
    switches.baudItem = std::max(0, prBauds_->currentIndex());
    for (std::size_t i = 0; i < switchBoxes_.size(); ++i)
        switches.*(SwitchBoxes[i].flag) = switchBoxes_[i]->isChecked();
    // Capturing by reference works because run calls the command before it returns.
    run([&switches](auto& c) { link::SetSwitches(c, switches); });
}

} // namespace etiqora::app
