// The designer's printer: one link, the communication box and the message texts, with the link
// settings taken from the program settings before every operation.
#pragma once

#include <QStringList>
#include <functional>
#include <memory>

#include "app/printer/comm_box.h"
#include "link/line_settings.h"
#include "link/operations/printer_context.h"
#include "link/printer_link.h"
#include "settings/settings.h"

namespace etiqora::app {

// The link settings the program settings describe (LAN address and port, or the serial port's device
// at the settings' position in `ports`).
link::LinkSettings linkSettingsOf(const Settings& settings, const QStringList& ports);

class PrinterSession {
public:
    PrinterSession(QWidget* owner, const MessageTable& messages);

    // The context for one operation, with the link pointed where `settings` say.
    const link::PrinterContext& context(const Settings& settings);
    link::PrinterLink& link() { return link_; }
    GuiPrinterUi& ui() { return ui_; }
    // The serial ports present, in list order; the system's list unless another lister is set.
    QStringList portNames() const { return listPorts_(); }
    void setPortLister(std::function<QStringList()> lister) { listPorts_ = std::move(lister); }

private:
    link::PrinterLink link_;
    GuiPrinterUi ui_;
    link::PrinterContext context_;
    std::function<QStringList()> listPorts_ = link::serialPortNames;
};

} // namespace etiqora::app
