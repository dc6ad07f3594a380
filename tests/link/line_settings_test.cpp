// Serial line settings: baud table, handshakes and the port list order.
#include <gtest/gtest.h>

#include "link/line_settings.h"

using namespace etiqora::link;

TEST(LineSettings, BaudRatesByIndex) {
    const std::pair<int, std::optional<qint32>> cases[] = {
        {0, 2400}, {2, 9600}, {6, 115200}, {7, std::nullopt}, {-1, std::nullopt}};
    for (auto [index, rate] : cases) EXPECT_EQ(baudRateOfIndex(index), rate) << index;
}

TEST(LineSettings, HandshakeByProtocol) {
    EXPECT_EQ(flowControlOfProtocol(0), QSerialPort::HardwareControl);
    EXPECT_EQ(flowControlOfProtocol(1), QSerialPort::SoftwareControl);
    EXPECT_EQ(flowControlOfProtocol(2), QSerialPort::NoFlowControl);
}

TEST(LineSettings, PortsSortByTheirComNumber) {
    EXPECT_EQ(orderedPortNames({"COM10", "COM3", "ttyUSB0", "COM1"}),
              (QStringList{"ttyUSB0", "COM1", "COM3", "COM10"}));
    QStringList fallback = orderedPortNames({});
    ASSERT_EQ(fallback.size(), 16);
    EXPECT_EQ(fallback.front(), "COM1");
    EXPECT_EQ(fallback.back(), "COM16");
}
