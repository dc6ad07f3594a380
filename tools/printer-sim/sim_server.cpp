// The virtual printer's TCP and pseudo-terminal transport, one poll loop on one thread.
#include "sim_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

namespace etiqora::sim {
namespace {

using Clock = std::chrono::steady_clock;

// The whole rest of `text` after `prefix` as a non-negative int; nothing when the prefix is
// missing, the rest is empty, has trailing characters, overflows or is negative. For example,
// "close:12" gives 12, while "close:12x" and "close:" give nothing.
std::optional<int> amountAfter(std::string_view text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return std::nullopt;
    int value = 0;
    auto rest = text.substr(prefix.size());
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc() || end != rest.data() + rest.size() || value < 0) return std::nullopt;
    return value;
}

} // namespace

// "silence" and "garbage" must match exactly and carry amount 0. Zero is accepted for every
// counted kind except paper out, so "close:0" parses but "paperout:0" gives nothing.
std::optional<Fault> parseFault(std::string_view text) {
    if (text == "silence") return Fault{FaultKind::Silence, 0};
    if (text == "garbage") return Fault{FaultKind::Garbage, 0};
    if (auto n = amountAfter(text, "close:")) return Fault{FaultKind::CloseAfter, *n};
    if (auto n = amountAfter(text, "stall:")) return Fault{FaultKind::StallAfter, *n};
    if (auto n = amountAfter(text, "mute:")) return Fault{FaultKind::MuteAfter, *n};
    if (auto n = amountAfter(text, "slow:")) return Fault{FaultKind::Slow, *n};
    if (auto n = amountAfter(text, "paperout:"); n && *n > 0) return Fault{FaultKind::PaperOut, *n};
    return std::nullopt;
}

// One connection's state. `received` counts only the bytes passed to the session, and it is
// checked against the close and stall limits. `sendAfter` starts at the clock's epoch, so replies
// go out at once unless the slow fault sets it.
struct SimServer::Client {
    Client(int descriptor, bool isPty, SimPrinter& printer) : fd(descriptor), pty(isPty), session(printer) {}
    int fd;
    bool pty;
    SimSession session;
    std::string outbox;
    // False once a reply could not be delivered: the client is gone, but what it sent is still read.
    bool listening = true;
    std::size_t received = 0;
    Clock::time_point sendAfter{};
};

// The printer handles paper out itself; the server only passes the label count.
SimServer::SimServer(SimPrinter& printer, Fault fault) : printer_(printer), fault_(fault) {
    if (fault_.kind == FaultKind::PaperOut) printer_.setPaperOutAfter(fault_.amount);
}

SimServer::~SimServer() {
    for (auto& client : clients_) close(client->fd);
    if (listenFd_ >= 0) close(listenFd_);
    if (ptySlaveFd_ >= 0) close(ptySlaveFd_);
}

// Binds to loopback only.
bool SimServer::listen(int port, std::string& error) {
    listenFd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int yes = 1;
    setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (listenFd_ < 0 || bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 8) != 0) {
        error = std::strerror(errno);
        return false;
    }
    // After binding, the kernel-chosen port is read back, so port 0 leaves the real port in
    // `port_`.
    socklen_t length = sizeof address;
    getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    return true;
}

std::optional<std::string> SimServer::openPty(std::string& error) {
    int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        error = std::strerror(errno);
        if (master >= 0) close(master);
        return std::nullopt;
    }
    std::string path = ptsname(master);
    // Holding the serial side open keeps the master readable while no client has it open, and raw mode
    // passes every byte through unchanged.
    ptySlaveFd_ = open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios settings{};
    if (ptySlaveFd_ >= 0 && tcgetattr(ptySlaveFd_, &settings) == 0) {
        cfmakeraw(&settings);
        tcsetattr(ptySlaveFd_, TCSANOW, &settings);
    }
    // The master side is served like a TCP client but flagged as a pseudo-terminal. This exempts
    // it from the close fault and changes how empty reads and writes are handled.
    clients_.push_back(std::make_unique<Client>(master, true, printer_));
    return path;
}

void SimServer::accept() {
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) clients_.push_back(std::make_unique<Client>(fd, false, printer_));
}

bool SimServer::readFrom(Client& client) {
    char buffer[4096];
    ssize_t n = read(client.fd, buffer, sizeof buffer);
    // For TCP, end of stream or any read error drops the client. A pseudo-terminal survives only
    // EAGAIN or EIO.
    if (n <= 0) return client.pty && (n < 0 && (errno == EAGAIN || errno == EIO));
    std::string_view bytes(buffer, static_cast<std::size_t>(n));
    bool closing = false;
    // Bytes past the limit are cut off. With limit 10, received 7 and a 5-byte read, room is 3 and
    // only 3 bytes are passed on. Under the close fault, that read also closes, because 5 >= 3.
    // Later reads under stall have room 0, so they pass nothing on.
    if ((fault_.kind == FaultKind::CloseAfter && !client.pty) || fault_.kind == FaultKind::StallAfter) {
        auto limit = static_cast<std::size_t>(fault_.amount);
        std::size_t room = limit - std::min(client.received, limit);
        closing = fault_.kind == FaultKind::CloseAfter && bytes.size() >= room;
        bytes = bytes.substr(0, room);
    }
    client.received += bytes.size();
    queueReply(client, client.session.receive(bytes));
    return !closing;
}

void SimServer::queueReply(Client& client, std::string reply) {
    // Checked before the mute counter, so dropped and silenced replies do not use up the mute
    // allowance.
    if (reply.empty() || !client.listening || fault_.kind == FaultKind::Silence) return;
    // A muted printer counts its answers over all connections.
    if (fault_.kind == FaultKind::MuteAfter && repliesSent_++ >= fault_.amount) return;
    if (fault_.kind == FaultKind::Garbage) {
        // Bytes of every kind but line ends, longer than any reply line, then one line end.
        std::string garbage(600, '\0');
        // Each byte comes from the next step of a generator seeded per server. Its values fall in
        // 1..255, so there is no zero byte, and '\n' is replaced so the only line end is the one
        // appended.
        for (char& c : garbage) {
            garbageSeed_ = garbageSeed_ * 1103515245u + 12345u;
            c = static_cast<char>(1 + (garbageSeed_ >> 16) % 255);
            if (c == '\n') c = '#';
        }
        reply = garbage + "\r\n";
    }
    // The delay starts only when nothing is waiting, so replies queued during the wait go out with
    // the first one instead of each waiting again.
    if (fault_.kind == FaultKind::Slow && client.outbox.empty())
        client.sendAfter = Clock::now() + std::chrono::milliseconds(fault_.amount);
    client.outbox += reply;
}

void SimServer::writeTo(Client& client) {
    if (client.outbox.empty() || Clock::now() < client.sendAfter) return;
    // Partial writes leave the rest in the outbox for the next pass. MSG_NOSIGNAL turns a closed
    // peer into an error rather than a signal.
    ssize_t n = client.pty ? write(client.fd, client.outbox.data(), client.outbox.size())
                           : send(client.fd, client.outbox.data(), client.outbox.size(), MSG_NOSIGNAL);
    if (n >= 0) {
        client.outbox.erase(0, static_cast<std::size_t>(n));
    } else if (errno != EAGAIN && errno != EINTR) {
        client.outbox.clear();
        client.listening = false;
    }
}

// Returns -1, meaning wait without limit, when no outbox holds data. Otherwise it returns the
// milliseconds until the earliest send time plus one, so poll wakes after that time rather than
// just before. For example, 40.3 ms ahead truncates to 40 and gives 41, and a passed deadline
// gives 1.
int SimServer::pollTimeout() const {
    int timeout = -1;
    for (const auto& client : clients_) {
        if (client->outbox.empty()) continue;
        auto wait =
            std::chrono::duration_cast<std::chrono::milliseconds>(client->sendAfter - Clock::now()).count();
        int ms = static_cast<int>(std::max<long long>(wait, 0)) + 1;
        timeout = timeout < 0 ? ms : std::min(timeout, ms);
    }
    return timeout;
}

void SimServer::run(int stopFd, void (*onPrinted)(int total)) {
    int printed = printer_.labelsPrinted();
    while (true) {
        // Slot 0 is the stop descriptor, slot 1 the listener, and client i sits at slot i + 2.
        // Poll ignores the listener slot while it is -1, as when only the pseudo-terminal is
        // served.
        std::vector<pollfd> fds = {{stopFd, POLLIN, 0}, {listenFd_, POLLIN, 0}};
        for (const auto& client : clients_) {
            bool sending = !client->outbox.empty() && Clock::now() >= client->sendAfter;
            // A stalled printer takes no more bytes, so the sender's buffers fill up.
            bool reading = fault_.kind != FaultKind::StallAfter ||
                           client->received < static_cast<std::size_t>(fault_.amount);
            auto events = static_cast<short>((reading ? POLLIN : 0) | (sending ? POLLOUT : 0));
            fds.push_back({client->fd, events, 0});
        }
        if (poll(fds.data(), fds.size(), pollTimeout()) < 0 && errno != EINTR) return;
        if (fds[0].revents) return;
        if (fds[1].revents & POLLIN) accept();
        // A client accepted in this pass has no slot yet, so the bound skips it until the next
        // pass.
        for (std::size_t i = 0; i < clients_.size() && i + 2 < fds.size(); ++i) {
            Client& client = *clients_[i];
            short events = fds[i + 2].revents;
            // A client is dropped only once its bytes are read to their end, so everything it sent counts.
            bool keep = true;
            if (events & (POLLIN | POLLHUP | POLLERR)) keep = readFrom(client);
            if (keep) writeTo(client);
            if (!keep) {
                close(client.fd);
                client.fd = -1;
            }
        }
        // Closed clients are removed only after the loop, so client indices keep matching their
        // poll slots during it.
        std::erase_if(clients_, [](const auto& client) { return client->fd < 0; });
        // Called once per pass when the total changed, so several jobs finished in one pass give a
        // single call with the latest total.
        if (printer_.labelsPrinted() != printed) {
            printed = printer_.labelsPrinted();
            if (onPrinted) onPrinted(printed);
        }
    }
}

} // namespace etiqora::sim
