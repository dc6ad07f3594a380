// The printer link against the virtual printer over loopback TCP and a pseudo-terminal: reply lines,
// blocks, faults and time-outs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "link/operations/printer_queries.h"
#include "link/operations/storage_operations.h"
#include "virtual_printer.h"

using namespace etiqora::link;
using namespace etiqora::link::testing;

namespace {

// Stores a form of one line under the name, straight through the link.
void storeForm(PrinterLink& link, const std::string& name) {
    link.SendCommand("\r\nFK\"%s\"\r\nFS\"%s\"\r\nLO1,1,5,5\r\nFE\r\n", name.c_str(), name.c_str());
}

} // namespace

class PrinterLinkTest : public PrinterFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(PrinterLinkTest, ReplyLinesDropCrAndStopAtNul) {
    startPrinter({}, GetParam());
    ASSERT_TRUE(link.OpenLink());
    link.SendCommand("\r\nUM\r\n");
    std::string line;
    EXPECT_EQ(link.ReadReply(line, 47), 13);
    EXPECT_EQ(line, "0,0,0,1048576"); // the CR before the LF is gone

    storeForm(link, "A");
    link.SendCommand("\r\nFI\"A\"\r\n");
    EXPECT_EQ(link.ReadReply(line, 249), 9);
    EXPECT_EQ(line, "LO1,1,5,5");
    EXPECT_FALSE(link.NulReceived());
    EXPECT_EQ(link.ReadReply(line, 249), 0);
    EXPECT_TRUE(link.NulReceived());
    EXPECT_FALSE(link.NoResponse());
    EXPECT_EQ(line, "");
}

TEST_P(PrinterLinkTest, OverlongReplyGivesAnEmptyLineAndTheNextLineIsIntact) {
    startPrinter({}, GetParam());
    ASSERT_TRUE(link.OpenLink());
    const std::string longName = "FORMNAME0123456789XY"; // 20 characters, the buffer keeps 15
    storeForm(link, longName);
    link.SendCommand("\r\nFR\"%s\"\r\n", longName.c_str());
    auto name = QueryFormName(context);
    ASSERT_TRUE(name);
    EXPECT_EQ(*name, "");
    EXPECT_FALSE(link.NoResponse());

    // Names past 31 characters arrive empty without shifting the names after them.
    storeForm(link, std::string(40, 'L'));
    storeForm(link, "B");
    auto names = ReceiveNameList(context, ObjectKind::Forms);
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, (std::vector<std::string>{"", "B", longName}));
}

TEST_P(PrinterLinkTest, OpeningAgainDiscardsUnreadInput) {
    startPrinter({}, GetParam());
    ASSERT_TRUE(link.OpenLink());
    link.SendCommand("\r\nUM\r\n");
    link.pause(200); // the reply is waiting now
    ASSERT_TRUE(link.OpenLink());
    std::string line;
    EXPECT_EQ(link.ReadReply(line, 47), 0);
    EXPECT_TRUE(link.NoResponse());
    // The connection itself stayed: the next question is answered.
    link.SendCommand("\r\nUF\r\n");
    EXPECT_EQ(link.ReadReply(line, 15), 1);
    EXPECT_EQ(line, "0");
}

TEST_P(PrinterLinkTest, AcknowledgementsAreReadByteByByte) {
    startPrinter({}, GetParam());
    ASSERT_TRUE(link.OpenLink());
    link.SendCommand("\r\nN\r\nA10,10,0,3,1,1,N,\"x\"\r\nP2\r\n");
    int acks = 0;
    for (int i = 0; i < 100 && acks < 2; ++i) {
        if (link.BytesAvailable() <= 0) continue;
        char byte = 0;
        while (link.ReadByte(byte)) acks += byte == 6;
    }
    EXPECT_EQ(acks, 2);
    char byte = 0;
    EXPECT_FALSE(link.ReadByte(byte));
}

TEST_P(PrinterLinkTest, SilentPrinterTimesOutWithNoPrinterResponse) {
    startPrinter({"--fault", "silence"}, GetParam());
    auto names = ReceiveNameListShown(context, ObjectKind::Graphics);
    EXPECT_FALSE(names);
    EXPECT_TRUE(link.NoResponse());
    EXPECT_EQ(ui.steps, (std::vector<std::string>{"Receiving graphics list"}));
    EXPECT_EQ(ui.noResponses, (std::vector<std::string>{"Error: No printer response"}));
    EXPECT_FALSE(ReadPrinterInfo(context));
    EXPECT_FALSE(QueryFormName(context));
}

// A printer that falls silent: its first answer arrives whole, the same query after it times out.
TEST_F(PrinterFixture, MutedPrinterAnswersOnlyItsFirstQueries) {
    startPrinter({"--fault", "mute:1"});
    const auto first = ReceiveNameList(context, ObjectKind::Forms);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->empty());
    EXPECT_FALSE(link.NoResponse());
    EXPECT_FALSE(ReceiveNameList(context, ObjectKind::Forms));
    EXPECT_TRUE(link.NoResponse());
}

TEST_P(PrinterLinkTest, LookingForWaitingBytesKeepsTheEventsRunning) {
    startPrinter({"--fault", "silence"}, GetParam());
    ASSERT_TRUE(link.OpenLink());
    link.SendCommand("\r\nUM\r\n");
    int pumps = 0;
    link.setPump([&pumps] {
        ++pumps;
        QCoreApplication::processEvents();
    });
    bool served = false;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&served] { served = true; }, Qt::QueuedConnection);
    // Nothing comes: the look at the transport lasts its whole poll, and an event queued before it is
    // served during it, not after.
    EXPECT_EQ(link.BytesAvailable(), 0);
    EXPECT_GT(pumps, 0);
    EXPECT_TRUE(served);
    link.setPump(nullptr);
}

TEST_P(PrinterLinkTest, SlowRepliesWithinTheTimeOutArrive) {
    startPrinter({"--fault", "slow:200"}, GetParam());
    auto info = ReadPrinterInfo(context);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->printerType, 3);
}

TEST_P(PrinterLinkTest, BinaryDataPassesUnchangedBothWays) {
    startPrinter({}, GetParam());
    // Every byte value, CR, LF, NUL and XON/XOFF among them.
    std::vector<std::uint8_t> graphic(1000);
    for (std::size_t i = 0; i < graphic.size(); ++i) graphic[i] = static_cast<std::uint8_t>(i * 7);
    ASSERT_TRUE(SendGraphic(context, "ALL", graphic));
    ASSERT_TRUE(link.OpenLink());
    link.SendCommand("\r\nGI\"ALL\"\r\n");
    std::vector<char> reply(2 + graphic.size() + 1);
    EXPECT_EQ(link.ReadBlock(reply.data(), static_cast<qint64>(reply.size())), 2 + 1000);
    EXPECT_TRUE(link.NoResponse()); // one byte more than the printer sent
    EXPECT_EQ(static_cast<std::uint8_t>(reply[0]), 1000 >> 8);
    EXPECT_EQ(static_cast<std::uint8_t>(reply[1]), 1000 & 0xFF);
    auto* received = reinterpret_cast<std::uint8_t*>(reply.data() + 2);
    EXPECT_TRUE(std::equal(graphic.begin(), graphic.end(), received));
}

INSTANTIATE_TEST_SUITE_P(Transports, PrinterLinkTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Serial" : "Tcp"; });

TEST_F(PrinterFixture, GarbageRepliesAreRefused) {
    startPrinter({"--fault", "garbage"});
    EXPECT_FALSE(ReadPrinterInfo(context));
    auto name = QueryFormName(context);
    EXPECT_TRUE(!name || name->empty());
    // A count line of garbage reads as no names at all.
    auto names = ReceiveNameList(context, ObjectKind::Forms);
    EXPECT_TRUE(!names || names->empty());
    ASSERT_TRUE(link.OpenLink());
    link.SendCommand("\r\nPI\r\n");
    std::string line;
    EXPECT_EQ(link.ReadReply(line, 30), 0);
}

TEST_F(PrinterFixture, ConnectionClosedMidStreamFailsTheWriteAndReconnects) {
    startPrinter({"--fault", "close:2000"});
    ASSERT_TRUE(link.OpenLink());
    // Pieces with pauses between them, as a command stream goes out: once the printer has closed the
    // connection a write fails, and nothing after it is sent.
    link.SendCommand("\r\nN\r\n");
    int pieces = 0;
    for (; pieces < 200 && !link.LinkFailed(); ++pieces) {
        link.SendCommand("A10,%d,0,3,1,1,N,\"a line of the label\"\r\n", pieces);
        link.pause(5);
    }
    EXPECT_TRUE(link.LinkFailed());
    EXPECT_TRUE(link.NoResponse());
    EXPECT_LT(pieces, 200);
    // The next operation connects again and the printer answers.
    auto names = ReceiveNameList(context, ObjectKind::Forms);
    ASSERT_TRUE(names);
    EXPECT_TRUE(names->empty());
}

TEST_F(PrinterFixture, StalledSerialWriteIsRetriedWhileTheUserSaysYes) {
    startPrinter({"--fault", "stall:100"}, true);
    LinkTimeouts timeouts = testTimeouts();
    timeouts.writeTotal = 300;
    timeouts.writePerByte = 0;
    link.setTimeouts(timeouts);
    ui.answers = {true, false};
    ASSERT_TRUE(link.OpenLink());
    // Far more than the pseudo-terminal buffers while nobody reads.
    std::string block(4 << 20, 'x');
    qint64 written = link.SendBytes(block);
    EXPECT_LT(written, static_cast<qint64>(block.size()));
    EXPECT_TRUE(link.LinkFailed());
    EXPECT_TRUE(link.NoResponse());
    EXPECT_EQ(ui.questions, (std::vector<std::string>{"Error: Can't write to comm. port. Retry ?",
                                                      "Error: Can't write to comm. port. Retry ?"}));
}

// Settings that lead elsewhere end the open connection, so the next operation goes where they say;
// settings that lead to the same place keep it. Printer A holds one form, printer B none.
TEST_F(PrinterFixture, NewSettingsLeadingElsewhereEndTheOpenConnection) {
    VirtualPrinter a({"--pty"}), b({"--pty"});
    ASSERT_NE(a.port(), 0);
    ASSERT_NE(b.port(), 0);
    LinkSettings tcpA;
    tcpA.useLan = true;
    tcpA.tcpAddress = "127.0.0.1";
    tcpA.tcpPort = a.port();
    LinkSettings serialA;
    serialA.serialPort = a.ptyPath();
    serialA.protocol = 2;
    link.setSettings(tcpA);
    ASSERT_TRUE(link.OpenLink());
    storeForm(link, "ONA");
    link.Disconnect();

    struct Case {
        const char* change;
        const LinkSettings& from;
        std::function<void(LinkSettings&)> to;
        bool kept;                // the connection stays open
        int formsListed;          // on the printer reached; -1: none reached
    };
    const Case cases[] = {
        {"TCP port of B", tcpA, [&](LinkSettings& s) { s.tcpPort = b.port(); }, false, 0},
        {"address with nobody listening", tcpA, [](LinkSettings& s) { s.tcpAddress = "127.0.0.2"; }, false, -1},
        {"serial transport", tcpA, [&](LinkSettings& s) { s = serialA; }, false, 1},
        {"same TCP settings", tcpA, [](LinkSettings&) {}, true, 1},
        {"serial rate, on TCP", tcpA, [](LinkSettings& s) { s.bauds = 6; }, true, 1},
        {"serial port of B", serialA, [&](LinkSettings& s) { s.serialPort = b.ptyPath(); }, false, 0},
        {"serial rate", serialA, [](LinkSettings& s) { s.bauds = 6; }, false, 1},
        {"serial protocol", serialA, [](LinkSettings& s) { s.protocol = 1; }, false, 1},
        {"TCP transport", serialA, [&](LinkSettings& s) { s = tcpA; }, false, 1},
        {"same serial settings", serialA, [](LinkSettings&) {}, true, 1},
        {"TCP port, on serial", serialA, [&](LinkSettings& s) { s.tcpPort = b.port(); }, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        link.setSettings(c.from);
        ASSERT_TRUE(link.OpenLink());
        LinkSettings next = c.from;
        c.to(next);
        link.setSettings(next);
        EXPECT_EQ(link.disconnectOffered(), c.kept);
        auto names = ReceiveNameList(context, ObjectKind::Forms);
        EXPECT_EQ(names ? static_cast<int>(names->size()) : -1, c.formsListed);
        link.Disconnect();
    }
}

// Records whether the link was busy whenever an operation showed a step.
class BusyAtStepsUi : public RecordingUi {
public:
    explicit BusyAtStepsUi(const PrinterLink& link) : link_(link) {}
    void showStep(const std::string& text) override {
        busyAtSteps.push_back(link_.busy());
        RecordingUi::showStep(text);
    }
    std::vector<bool> busyAtSteps;

private:
    const PrinterLink& link_;
};

// Busy while an operation holds the link, also where it shows a step between its question and the
// reply, and while the link pumps in a wait; not between operations, after Disconnect or after an open
// that failed.
TEST_F(PrinterFixture, BusyWhileAnOperationHoldsTheLinkOrWaitsOnIt) {
    startPrinter({"--fault", "slow:100"});
    BusyAtStepsUi steps(link);
    const PrinterContext shown{link, steps, messages};
    std::vector<bool> busyInPump;
    link.setPump([&] { busyInPump.push_back(link.busy()); });
    EXPECT_FALSE(link.busy());
    ASSERT_TRUE(QueryFormName(shown));
    EXPECT_EQ(steps.busyAtSteps, std::vector<bool>{true});
    EXPECT_FALSE(busyInPump.empty());
    EXPECT_EQ(std::count(busyInPump.begin(), busyInPump.end(), false), 0);
    EXPECT_FALSE(link.busy());

    ASSERT_TRUE(link.OpenLink());
    EXPECT_TRUE(link.busy());
    link.Disconnect();
    EXPECT_FALSE(link.busy());
    ASSERT_TRUE(printer->stop());
    EXPECT_FALSE(link.OpenLink());
    EXPECT_FALSE(link.busy());
    link.setPump(nullptr);
}

TEST_F(PrinterFixture, PrinterThatIsNotThereFailsTheOpen) {
    startPrinter();
    ASSERT_TRUE(printer->stop());
    EXPECT_FALSE(link.OpenLink());
    EXPECT_TRUE(link.NoResponse());
    EXPECT_TRUE(link.disconnectOffered());
    EXPECT_FALSE(ReceiveNameList(context, ObjectKind::Forms));
    link.Disconnect();
    EXPECT_FALSE(link.disconnectOffered());
}

// A listener whose queue of pending connections is full: further connection attempts get no answer.
class UnansweredListener {
public:
    UnansweredListener() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener_, 0) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        // The first filler's connection is complete when its connect returns: from then on the queue is
        // full. The others only make sure of it.
        for (int i = 0; i < 3; ++i) {
            int client = ::socket(AF_INET, SOCK_STREAM | (i == 0 ? 0 : SOCK_NONBLOCK), 0);
            fillers_.push_back(client);
            if (::connect(client, reinterpret_cast<sockaddr*>(&address), size) != 0 && i == 0) return;
        }
        port_ = ntohs(address.sin_port);
    }
    ~UnansweredListener() {
        for (int fd : fillers_) ::close(fd);
        ::close(listener_);
    }
    quint16 port() const { return port_; }

private:
    int listener_ = -1;
    quint16 port_ = 0;
    std::vector<int> fillers_;
};

TEST_F(PrinterFixture, UnansweredConnectionKeepsPumpingAndFailsWhenTheConnectTimeOutEnds) {
    UnansweredListener listener;
    ASSERT_NE(listener.port(), 0);
    LinkSettings settings;
    settings.useLan = true;
    settings.tcpAddress = "127.0.0.1";
    settings.tcpPort = listener.port();
    link.setSettings(settings);
    LinkTimeouts timeouts = testTimeouts();
    timeouts.connect = 800;
    link.setTimeouts(timeouts);
    int pumps = 0;
    link.setPump([&pumps] { ++pumps; });
    EXPECT_FALSE(link.OpenLink());
    EXPECT_TRUE(link.NoResponse());
    EXPECT_TRUE(ui.messages.empty());
    // The window is served all through the wait, not once before or after it.
    EXPECT_GE(pumps, 10);
}

TEST_F(PrinterFixture, SerialPortMissingFromTheListFailsWithoutMessage) {
    LinkSettings settings; // serial, no port chosen
    link.setSettings(settings);
    EXPECT_FALSE(link.OpenLink());
    EXPECT_TRUE(link.NoResponse());
    EXPECT_TRUE(ui.messages.empty());
    settings.serialPort = "/dev/etiqora-no-such-port";
    link.setSettings(settings);
    EXPECT_FALSE(link.OpenLink());
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"Error: Can't open communication port"}));
}

TEST_F(PrinterFixture, SendCommandFormatsAndSendsNothingForAnEmptyResult) {
    startPrinter();
    ASSERT_TRUE(link.OpenLink());
    EXPECT_EQ(link.SendCommand("%s", ""), 0);
    EXPECT_FALSE(link.LinkFailed());
    EXPECT_EQ(link.SendCommand("\r\nU%c\r\n", '@'), 6);
    std::string line;
    EXPECT_GT(link.ReadReply(line, 94), 0);
    EXPECT_EQ(line.substr(0, 8), "QM-300X ");
}
