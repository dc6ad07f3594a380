// The virtual printer's transport: a TCP server on 127.0.0.1 and a pseudo-terminal, with injected faults.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim_printer.h"

namespace etiqora::sim {

enum class FaultKind { None, CloseAfter, StallAfter, Silence, MuteAfter, Slow, Garbage, PaperOut };

struct Fault {
    FaultKind kind = FaultKind::None;
    int amount = 0; // bytes (close, stall), replies (mute), milliseconds (slow), labels (paper out)
};

// "close:N" (close the connection after N bytes), "stall:N" (stop reading after N bytes), "silence",
// "mute:N" (answer N times, then never again), "slow:MS", "garbage" or "paperout:N"; nothing for
// anything else.
std::optional<Fault> parseFault(std::string_view text);

class SimServer {
public:
    SimServer(SimPrinter& printer, Fault fault);
    ~SimServer();
    SimServer(const SimServer&) = delete;
    SimServer& operator=(const SimServer&) = delete;

    // Listens on 127.0.0.1:port (0 picks a free port). False with a reason on failure.
    bool listen(int port, std::string& error);
    int port() const { return port_; }
    // Opens a pseudo-terminal pair and serves its master side; the path of the serial side.
    std::optional<std::string> openPty(std::string& error);
    // Serves until `stopFd` becomes readable. `onPrinted` runs after every job with the total of labels.
    void run(int stopFd, void (*onPrinted)(int total));

private:
    struct Client;
    void accept();
    // False when the connection is to be closed.
    bool readFrom(Client& client);
    void queueReply(Client& client, std::string reply);
    // Sends what the client's replies allow; a client that cannot take them any more gets no further ones.
    void writeTo(Client& client);
    int pollTimeout() const;

    SimPrinter& printer_;
    Fault fault_;
    int listenFd_ = -1, port_ = 0, ptySlaveFd_ = -1;
    std::vector<std::unique_ptr<Client>> clients_;
    unsigned garbageSeed_ = 12345;
    int repliesSent_ = 0;
};

} // namespace etiqora::sim
