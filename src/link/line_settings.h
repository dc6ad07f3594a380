// Serial line settings of the printer link: baud rates, handshakes and the order of the port list.
#pragma once

#include <QSerialPort>
#include <QStringList>
#include <optional>

namespace etiqora::link {

// The baud rate of a "Bauds" index (0 = 2400 ... 6 = 115200); none outside the list, so the port
// keeps its current rate.
std::optional<qint32> baudRateOfIndex(int index);

// The handshake of a "Protocol" value: 0 Hardware, 1 Xon / Xoff, 2 None.
QSerialPort::FlowControl flowControlOfProtocol(int protocol);

// Port names sorted by the number after "COM" (a name without it counts as 0); when the system lists
// no ports, "COM1" to "COM16".
QStringList orderedPortNames(QStringList names);

// The serial ports the system lists now, in that order.
QStringList serialPortNames();

} // namespace etiqora::link
