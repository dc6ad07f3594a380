// The printer link: one connection to the printer over TCP or a serial port, with bounded waits.
#pragma once

#include <QSerialPort>
#include <QString>
#include <QTcpSocket>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "messages/message_table.h"
#include "printer/command_sink.h"

namespace etiqora::link {

class PrinterUi;

struct LinkSettings {
    bool useLan = false;
    QString tcpAddress = "0.0.0.0";
    quint16 tcpPort = 9100;
    // The device of the chosen serial port (a name such as "ttyUSB0" or a full path); empty when the
    // chosen port is not in the list.
    QString serialPort;
    int bauds = 2;    // index into the baud list; outside it the port keeps its rate
    int protocol = 0; // 0 Hardware, 1 Xon / Xoff, 2 None
};

// All in milliseconds. Tests shorten them; the defaults are the printer's.
struct LinkTimeouts {
    int reply = 4000;             // silence that ends the wait for a reply line
    int tcpRead = 3000;           // silence that ends a TCP block read
    int connect = 3000;           // TCP connection set-up
    int serialReadInterval = 700; // silence between bytes of a serial block read
    int serialReadTotal = 2000;   // plus 1 ms per byte
    int writeTotal = 3000;        // plus writePerByte for every byte, for both transports
    double writePerByte = 1.0;
    int reopenPause = 100;        // before a serial port is opened again after a short write
    int availablePoll = 20;       // longest look at the TCP socket when asked for waiting bytes
};

// The command generators write to it as to any CommandSink.
class PrinterLink : public CommandSink {
public:
    PrinterLink();
    ~PrinterLink();
    PrinterLink(const PrinterLink&) = delete;
    PrinterLink& operator=(const PrinterLink&) = delete;

    // New settings apply at the next open. Settings that lead elsewhere than the open connection (another
    // transport, address, port, rate or handshake) end it first; the same ones keep it open.
    void setSettings(const LinkSettings& settings);
    const LinkSettings& settings() const { return settings_; }
    void setTimeouts(const LinkTimeouts& timeouts) { timeouts_ = timeouts; }
    const LinkTimeouts& timeouts() const { return timeouts_; }
    // Called on every pass of every wait (the GUI runs its event loop in it).
    void setPump(std::function<void()> pump) { pump_ = std::move(pump); }
    const std::function<void()>& pump() const { return pump_; }
    // Told whenever disconnectOffered() changes (the front end shows or hides its Disconnect entry).
    void setDisconnectOfferedHandler(std::function<void(bool)> handler) { offeredHandler_ = std::move(handler); }
    // Where the serial port reports that it cannot be opened and asks whether to retry a write; without
    // one a failed write is not retried.
    void setUi(PrinterUi* ui, const MessageTable* messages) {
        ui_ = ui;
        messages_ = messages;
    }

    bool OpenLink();
    // Ends an operation; the connection stays open for the next one.
    void CloseLink() { held_ = false; }
    // Closes the connection. A TCP printer first gets everything written and is given up to the connect
    // time-out to read it to the end and close its side, so what was sent is taken before anything that
    // follows over another connection.
    void Disconnect();
    // True from the first OpenLink until Disconnect (the "Disconnect Printer" menu entry follows it).
    bool disconnectOffered() const { return disconnectOffered_; }
    // True while an operation holds the link (from OpenLink until CloseLink or Disconnect, unless the
    // open failed) and while the link runs the pump in one of its waits: what arrives then is the
    // operation's, and whatever else runs meanwhile leaves the link alone.
    bool busy() const { return held_ || pumping_ > 0; }

    // Bytes written; LinkFailed and NoResponse after a final failure.
    qint64 SendBytes(std::string_view bytes);
    // printf-style into a 4096-byte buffer; an empty result sends nothing.
    qint64 SendCommand(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // One reply line of at most maxChars characters, without its line end; its length, or 0 with an
    // empty line on a time-out (NoResponse), a NUL (NulReceived) or a longer line (whose rest up to its
    // LF is read and dropped). CR and the other control bytes are dropped.
    int ReadReply(std::string& line, int maxChars);
    // Up to count raw bytes; NoResponse when fewer arrived.
    qint64 ReadBlock(char* buffer, qint64 count);
    // Bytes waiting, or -1 when the transport is not usable.
    qint64 BytesAvailable();
    // One byte when one is waiting.
    bool ReadByte(char& byte);

    bool LinkFailed() const { return linkFailed_; }
    bool NoResponse() const { return noResponse_; }
    // True while NoResponse stands for an open that failed and the link has already shown its own
    // message for it (the serial port that cannot be opened). A TCP printer that cannot be reached shows
    // nothing here, so callers report it as not answering.
    bool OpenFailureShown() const { return openFailureShown_; }
    bool NulReceived() const { return nulReceived_; }

    // A pause that keeps pumping: the waits the printer needs between pieces of a stream.
    void pause(int milliseconds) override;
    // SendBytes of one piece of a generated stream; false once LinkFailed is set.
    bool write(std::string_view bytes) override;

private:
    using Clock = std::chrono::steady_clock;
    // True when a connection is open and `next` does not lead to it.
    bool leadsElsewhere(const LinkSettings& next) const;
    bool openTcp();
    bool openSerial();
    // The unhurried end of a TCP connection of Disconnect.
    void finishTcp();
    bool configureSerial();
    qint64 writeTcp(std::string_view bytes);
    qint64 writeSerial(std::string_view bytes);
    // Writes and waits until the device took everything or the write time-out passed; bytes taken.
    qint64 writeAll(QIODevice& device, std::string_view bytes);
    // Waits while the device still has bytes to write, the link is usable and `deadline` has not passed.
    void drainWrites(QIODevice& device, Clock::time_point deadline);
    QIODevice* device();
    bool usable();
    // Waits until a byte is waiting or `deadline` passes; false on time-out or a closed connection.
    bool waitReadable(Clock::time_point deadline);
    void pumpOnce();
    void waitConnected();
    std::string message(std::string_view label) const;

    LinkSettings settings_;
    LinkTimeouts timeouts_;
    std::function<void()> pump_;
    PrinterUi* ui_ = nullptr;
    const MessageTable* messages_ = nullptr;
    QTcpSocket tcp_;
    std::unique_ptr<QSerialPort> serial_;
    bool linkFailed_ = false, noResponse_ = false, nulReceived_ = false, openFailureShown_ = false;
    bool disconnectOffered_ = false;
    bool held_ = false;
    int pumping_ = 0;
    std::function<void(bool)> offeredHandler_;
    void offerDisconnect(bool offered);
};

} // namespace etiqora::link
