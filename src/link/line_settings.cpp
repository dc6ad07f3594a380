// Serial line settings of the printer link.
#include "link/line_settings.h"

#include <QSerialPortInfo>
#include <algorithm>
#include <array>

namespace etiqora::link {

std::optional<qint32> baudRateOfIndex(int index) {
    static constexpr std::array<qint32, 7> rates = {2400, 4800, 9600, 19200, 38400, 57600, 115200};
    if (index < 0 || index >= static_cast<int>(rates.size())) return std::nullopt;
    return rates[static_cast<std::size_t>(index)];
}

QSerialPort::FlowControl flowControlOfProtocol(int protocol) {
    switch (protocol) {
    case 0: return QSerialPort::HardwareControl;
    case 1: return QSerialPort::SoftwareControl;
    default: return QSerialPort::NoFlowControl;
    }
}

QStringList orderedPortNames(QStringList names) {
    if (names.isEmpty()) {
        for (int i = 1; i <= 16; ++i) names << QString("COM%1").arg(i);
        return names;
    }
    auto number = [](const QString& name) {
        return name.startsWith("COM", Qt::CaseInsensitive) ? name.mid(3).toInt() : 0;
    };
    std::stable_sort(names.begin(), names.end(),
                     [&](const QString& a, const QString& b) { return number(a) < number(b); });
    return names;
}

QStringList serialPortNames() {
    QStringList names;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) names << port.portName();
    return orderedPortNames(names);
}

} // namespace etiqora::link
