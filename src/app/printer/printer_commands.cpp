// The main window's printer commands of the Tools menu: the settings dialog and the terminal.
#include <QScrollArea>

#include "app/i18n/languages.h"
#include "app/printer/printer_session.h"
#include "app/printer/settings_dlg.h"
#include "app/printer/terminal_dlg.h"
#include "app/shell/main_window.h"
#include "text/code_pages.h"

namespace etiqora::app {

void TQLedit::showSettings() {
    TSettingsDlg dialog(settings_, printer(), this);
    dialog.useLanguages(languages_.get(), [this](const QString& file) { chooseLanguage(file); });
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The LAN address and a LAN switch made by a printer command stay, whichever way the dialog closed.
    const Settings& inForce = dialog.inForce();
    settings_.TCP_Address = inForce.TCP_Address;
    settings_.TCP_Port = inForce.TCP_Port;
    settings_.UseLAN = inForce.UseLAN;
    if (!accepted) return;
    frame_->ensureVisible(0, 0);
    const Settings chosen = dialog.chosen();
    settings_.Port = chosen.Port;
    settings_.Bauds = chosen.Bauds;
    settings_.Protocol = chosen.Protocol;
    settings_.DirectGraphics = chosen.DirectGraphics;
    settings_.PrinterType = chosen.PrinterType;
    settings_.UseLAN = chosen.UseLAN;
    applyPrinterType();
    layoutToolBar();
    renderLabel();
    if (chosen.EastAsianFont != settings_.EastAsianFont) {
        settings_.EastAsianFont = chosen.EastAsianFont;
        loadFonts();
        restartLeadByte(charsView_, chosen.EastAsianFont);
        if (chosen.EastAsianFont == 0)
            changeDocument([](LabelDocument& document) {
                if (document.setup.Language != codepage::AsciiAsian) return false;
                document.setup.Language = codepage::English437;
                return true;
            });
    }
}

void TQLedit::showTerminal() {
    TTerminalDlg dialog(printer().context(settings_), this);
    dialog.exec();
}

} // namespace etiqora::app
