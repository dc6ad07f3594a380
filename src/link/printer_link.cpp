// The printer link over TCP (QTcpSocket) and serial ports (QSerialPort).
#include "link/printer_link.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdarg>
#include <cstdio>

#ifdef _WIN32
#include <winsock2.h>
#else
#include <sys/socket.h>
#endif

#include "link/line_settings.h"
#include "link/printer_ui.h"

namespace etiqora::link {
namespace {

using std::chrono::milliseconds;

constexpr int CommandBufferSize = 4096;
constexpr qint64 BlockPiece = 4096;
// An overlong reply line is read to its end and dropped, but never more than this many bytes of it: a
// peer that never sends a line end cannot keep us reading.
constexpr int MaxDroppedReplyBytes = 65536;
// The longest single blocking look at the transport inside a wait. With the pump's own turn between
// two looks, the window never goes a 60 Hz frame (16.7 ms) without its events.
constexpr int WaitSlice = 5;

// Half-closes a connected socket: the peer reads everything sent so far, then the end of the stream.
bool sendNoMore(qintptr descriptor) {
#ifdef _WIN32
    return ::shutdown(static_cast<SOCKET>(descriptor), SD_SEND) == 0;
#else
    return ::shutdown(static_cast<int>(descriptor), SHUT_WR) == 0;
#endif
}

int remainingMs(std::chrono::steady_clock::time_point deadline) {
    auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    return static_cast<int>(std::max<long long>(left, 0));
}

} // namespace

PrinterLink::PrinterLink() = default;

PrinterLink::~PrinterLink() {
    // Whatever the pump and the handler serve may be gone already.
    pump_ = nullptr;
    offeredHandler_ = nullptr;
    Disconnect();
}

std::string PrinterLink::message(std::string_view label) const {
    return messages_ ? messages_->text(label) : std::string(label);
}

void PrinterLink::pumpOnce() {
    if (!pump_) return;
    ++pumping_;
    pump_();
    --pumping_;
}

QIODevice* PrinterLink::device() {
    if (settings_.useLan) return &tcp_;
    return serial_ && serial_->isOpen() ? serial_.get() : nullptr;
}

bool PrinterLink::usable() {
    if (settings_.useLan) return tcp_.state() == QAbstractSocket::ConnectedState;
    return serial_ && serial_->isOpen();
}

void PrinterLink::offerDisconnect(bool offered) {
    if (offered == disconnectOffered_) return;
    disconnectOffered_ = offered;
    if (offeredHandler_) offeredHandler_(offered);
}

void PrinterLink::setSettings(const LinkSettings& settings) {
    if (leadsElsewhere(settings)) Disconnect();
    settings_ = settings;
}

bool PrinterLink::leadsElsewhere(const LinkSettings& next) const {
    if (serial_)
        return next.useLan || next.serialPort != settings_.serialPort || next.bauds != settings_.bauds ||
               next.protocol != settings_.protocol;
    if (tcp_.state() != QAbstractSocket::UnconnectedState)
        return !next.useLan || next.tcpAddress != settings_.tcpAddress || next.tcpPort != settings_.tcpPort;
    return false;
}

bool PrinterLink::OpenLink() {
    offerDisconnect(true);
    openFailureShown_ = false;
    held_ = true;
    bool open = settings_.useLan ? openTcp() : openSerial();
    held_ = open;
    noResponse_ = !open;
    return open;
}

bool PrinterLink::openTcp() {
    if (serial_) serial_.reset();
    if (tcp_.state() == QAbstractSocket::ConnectedState) {
        // A look at the socket notices a peer that closed the connection since the last operation.
        tcp_.waitForReadyRead(0);
        tcp_.readAll();
    }
    if (tcp_.state() != QAbstractSocket::ConnectedState) {
        tcp_.abort();
        tcp_.connectToHost(settings_.tcpAddress, settings_.tcpPort);
        waitConnected();
    }
    if (tcp_.state() != QAbstractSocket::ConnectedState) {
        tcp_.abort();
        return false;
    }
    // Streams go out in many small pieces: each is sent at once instead of waiting for the peer's
    // acknowledgement of the one before.
    tcp_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    tcp_.readAll();
    return true;
}

// Waits for the connection up to the connect time-out in short slices, pumping between them. A
// timed-out waitForConnected would abandon the attempt, so each slice runs the socket's own events.
void PrinterLink::waitConnected() {
    if (!QCoreApplication::instance()) {
        tcp_.waitForConnected(timeouts_.connect);
        return;
    }
    auto deadline = Clock::now() + milliseconds(timeouts_.connect);
    QEventLoop slice;
    QTimer sliceEnd;
    sliceEnd.setSingleShot(true);
    QObject::connect(&sliceEnd, &QTimer::timeout, &slice, &QEventLoop::quit);
    QObject::connect(&tcp_, &QAbstractSocket::stateChanged, &slice, &QEventLoop::quit);
    auto pending = [this] {
        auto state = tcp_.state();
        return state != QAbstractSocket::ConnectedState && state != QAbstractSocket::UnconnectedState;
    };
    while (pending() && Clock::now() < deadline) {
        pumpOnce();
        if (!pending()) break;
        sliceEnd.start(std::min(WaitSlice, std::max(1, remainingMs(deadline))));
        slice.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

bool PrinterLink::openSerial() {
    if (tcp_.state() != QAbstractSocket::UnconnectedState) tcp_.abort();
    if (settings_.serialPort.isEmpty()) return false;
    if (serial_ && serial_->isOpen()) {
        // A look at the port notices a device that went away since the last operation: it reads as
        // ready with nothing to read.
        serial_->clearError();
        serial_->waitForReadyRead(0);
        const QSerialPort::SerialPortError error = serial_->error();
        if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError) {
            serial_->clear(QSerialPort::Input);
            serial_->readAll();
            return true;
        }
        serial_.reset();
    }
    serial_ = std::make_unique<QSerialPort>();
    serial_->setPortName(settings_.serialPort);
    if (!serial_->open(QIODevice::ReadWrite) || !configureSerial()) {
        serial_.reset();
        if (ui_) ui_->message(message("ErrorLb"), message("CantOpenPortLb"));
        openFailureShown_ = ui_ != nullptr;
        return false;
    }
    return true;
}

bool PrinterLink::configureSerial() {
    bool ok = serial_->setDataBits(QSerialPort::Data8) && serial_->setParity(QSerialPort::NoParity) &&
              serial_->setStopBits(QSerialPort::OneStop) &&
              serial_->setFlowControl(flowControlOfProtocol(settings_.protocol));
    if (auto rate = baudRateOfIndex(settings_.bauds)) ok = ok && serial_->setBaudRate(*rate);
    serial_->setReadBufferSize(0);
    return ok;
}

void PrinterLink::Disconnect() {
    offerDisconnect(false);
    held_ = false;
    serial_.reset();
    if (tcp_.state() == QAbstractSocket::ConnectedState) finishTcp();
    tcp_.abort();
}

void PrinterLink::finishTcp() {
    auto deadline = Clock::now() + milliseconds(timeouts_.connect);
    drainWrites(tcp_, deadline);
    if (!usable() || tcp_.bytesToWrite() > 0 || !sendNoMore(tcp_.socketDescriptor())) return;
    // The printer reads up to our end of the stream, then closes its side: everything sent has been
    // taken. Whatever it still says is dropped.
    while (waitReadable(deadline)) tcp_.readAll();
}

qint64 PrinterLink::writeAll(QIODevice& io, std::string_view bytes) {
    auto perByte = static_cast<long long>(timeouts_.writePerByte * static_cast<double>(bytes.size()));
    auto deadline = Clock::now() + milliseconds(timeouts_.writeTotal + perByte);
    if (io.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        return 0;
    drainWrites(io, deadline);
    if (!usable()) return 0;
    return static_cast<qint64>(bytes.size()) - io.bytesToWrite();
}

void PrinterLink::drainWrites(QIODevice& io, Clock::time_point deadline) {
    while (io.bytesToWrite() > 0 && usable() && Clock::now() < deadline) {
        pumpOnce();
        io.waitForBytesWritten(std::min(WaitSlice, remainingMs(deadline)));
    }
}

qint64 PrinterLink::SendBytes(std::string_view bytes) {
    linkFailed_ = false;
    noResponse_ = openFailureShown_ = false;
    return settings_.useLan ? writeTcp(bytes) : writeSerial(bytes);
}

bool PrinterLink::write(std::string_view bytes) {
    if (bytes.empty()) return !linkFailed_;
    const qint64 written = SendBytes(bytes);
    return !linkFailed_ && written == static_cast<qint64>(bytes.size());
}

qint64 PrinterLink::writeTcp(std::string_view bytes) {
    qint64 written = usable() ? writeAll(tcp_, bytes) : 0;
    if (written == static_cast<qint64>(bytes.size())) return written;
    linkFailed_ = noResponse_ = true;
    return 0;
}

qint64 PrinterLink::writeSerial(std::string_view bytes) {
    if (!serial_ || !serial_->isOpen()) return 0;
    const auto size = static_cast<qint64>(bytes.size());
    while (true) {
        pumpOnce();
        qint64 written = writeAll(*serial_, bytes);
        if (written < size) {
            // One silent reopen, then the whole block once more.
            serial_.reset();
            pause(timeouts_.reopenPause);
            if (openSerial()) written = writeAll(*serial_, bytes);
            pumpOnce();
        }
        if (serial_ && serial_->isOpen()) serial_->flush();
        if (written == size) return written;
        if (!ui_ || !ui_->ask(message("ErrorLb"), message("CantWriteComLb"))) {
            linkFailed_ = noResponse_ = true;
            return written;
        }
        if (!serial_ && !openSerial()) {
            linkFailed_ = noResponse_ = true;
            return 0;
        }
    }
}

qint64 PrinterLink::SendCommand(const char* format, ...) {
    char buffer[CommandBufferSize];
    va_list args;
    va_start(args, format);
    int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length <= 0) return 0;
    return SendBytes(std::string_view(buffer, std::min<std::size_t>(static_cast<std::size_t>(length),
                                                                     sizeof buffer - 1)));
}

bool PrinterLink::waitReadable(Clock::time_point deadline) {
    QIODevice* io = device();
    while (io) {
        if (io->bytesAvailable() > 0) return true;
        if (!usable() || Clock::now() >= deadline) return false;
        pumpOnce();
        auto before = Clock::now();
        if (!io->waitForReadyRead(std::min(WaitSlice, remainingMs(deadline))) &&
            Clock::now() - before < milliseconds(1))
            QThread::msleep(5); // the device answered at once without data: never spin on it
        io = device();
    }
    return false;
}

int PrinterLink::ReadReply(std::string& line, int maxChars) {
    line.clear();
    nulReceived_ = false;
    noResponse_ = openFailureShown_ = false;
    bool overflow = false;
    int dropped = 0;
    auto deadline = Clock::now() + milliseconds(timeouts_.reply);
    while (true) {
        if (!waitReadable(deadline)) {
            noResponse_ = true;
            line.clear();
            return 0;
        }
        char byte = 0;
        if (device()->read(&byte, 1) != 1) continue;
        deadline = Clock::now() + milliseconds(timeouts_.reply);
        auto c = static_cast<unsigned char>(byte);
        if (c == '\n') break;
        if (c == 0) {
            nulReceived_ = true;
            line.clear();
            return 0;
        }
        if (c < 32) continue;
        if (overflow) {
            if (++dropped >= MaxDroppedReplyBytes) break;
        } else if (static_cast<int>(line.size()) >= maxChars) {
            overflow = true;
            line.clear();
        } else {
            line += byte;
        }
    }
    return overflow ? 0 : static_cast<int>(line.size());
}

qint64 PrinterLink::ReadBlock(char* buffer, qint64 count) {
    noResponse_ = openFailureShown_ = false;
    qint64 got = 0;
    auto start = Clock::now();
    auto last = start;
    auto serialTotal = start + milliseconds(timeouts_.serialReadTotal + count);
    while (got < count) {
        QIODevice* io = device();
        if (!io) break;
        if (io->bytesAvailable() > 0) {
            qint64 n = io->read(buffer + got, std::min(count - got, BlockPiece));
            if (n <= 0) break;
            got += n;
            last = Clock::now();
            pumpOnce();
            continue;
        }
        auto serialNext = std::min(serialTotal, last + milliseconds(timeouts_.serialReadInterval));
        auto deadline = settings_.useLan ? last + milliseconds(timeouts_.tcpRead)
                        : got == 0       ? serialTotal
                                         : serialNext;
        if (!waitReadable(deadline)) break;
    }
    if (got < count) noResponse_ = true;
    return got;
}

qint64 PrinterLink::BytesAvailable() {
    QIODevice* io = device();
    if (!io) return -1;
    // The look at the transport pumps like every other wait; what the pump runs may close the link.
    if (io->bytesAvailable() == 0 && usable())
        waitReadable(Clock::now() + milliseconds(timeouts_.availablePoll));
    io = device();
    if (!io || (io->bytesAvailable() == 0 && !usable())) return -1;
    return io->bytesAvailable();
}

bool PrinterLink::ReadByte(char& byte) {
    QIODevice* io = device();
    return io && io->bytesAvailable() > 0 && io->read(&byte, 1) == 1;
}

void PrinterLink::pause(int milliseconds) {
    auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    while (Clock::now() < deadline) {
        pumpOnce();
        QThread::msleep(static_cast<unsigned long>(std::min(WaitSlice, remainingMs(deadline))));
    }
}

} // namespace etiqora::link
