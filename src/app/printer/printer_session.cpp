// The designer's printer link and its settings.
#include "app/printer/printer_session.h"

#include <QApplication>

namespace etiqora::app {

link::LinkSettings linkSettingsOf(const Settings& settings, const QStringList& ports) {
    link::LinkSettings out;
    out.useLan = settings.UseLAN != 0;
    out.tcpAddress = QString::fromStdString(settings.TCP_Address);
    out.tcpPort = static_cast<quint16>(settings.TCP_Port);
    if (settings.Port >= 0 && settings.Port < ports.size()) out.serialPort = ports[settings.Port];
    out.bauds = settings.Bauds;
    out.protocol = settings.Protocol;
    return out;
}

PrinterSession::PrinterSession(QWidget* owner, const MessageTable& messages)
    : ui_(owner, QString::fromStdString(messages.text("CommunicatingLb"))), context_{link_, ui_, messages} {
    link_.setUi(&ui_, &messages);
    // While an operation waits, the window keeps repainting and answering.
    link_.setPump([] { QApplication::processEvents(QEventLoop::AllEvents, 20); });
}

const link::PrinterContext& PrinterSession::context(const Settings& settings) {
    // Listing the serial ports takes milliseconds of the window's time before every operation; over TCP
    // the port is not used.
    link_.setSettings(linkSettingsOf(settings, settings.UseLAN ? QStringList() : portNames()));
    return context_;
}

} // namespace etiqora::app
