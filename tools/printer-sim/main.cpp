// etiqora-printer-sim: a virtual label printer on 127.0.0.1 (and a pseudo-terminal) for tests and demos.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "png_output.h"
#include "sim_printer.h"
#include "sim_server.h"

using namespace etiqora::sim;

namespace {

int stopPipe[2] = {-1, -1};

void onStopSignal(int) {
    char byte = 1;
    (void)!write(stopPipe[1], &byte, 1);
}

void reportPrinted(int total) {
    std::printf("printed %d\n", total);
    std::fflush(stdout);
}

int usage(const char* problem) {
    std::fprintf(stderr,
                 "etiqora-printer-sim: %s\n"
                 "usage: etiqora-printer-sim [--port N] [--out DIR] [--model NAME] [--pty]\n"
                 "                           [--fault close:N|stall:N|silence|mute:N|slow:MS|garbage|paperout:N]\n",
                 problem);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    int port = 9100;
    std::string model = "QM-300X", outDir;
    bool pty = false;
    Fault fault;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--pty") {
            pty = true;
        } else if (arg == "--port" && hasValue) {
            std::string value = argv[++i];
            char* end = nullptr;
            long number = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end || number < 0 || number > 65535) return usage("bad port");
            port = static_cast<int>(number);
        } else if (arg == "--model" && hasValue) {
            model = argv[++i];
        } else if (arg == "--out" && hasValue) {
            outDir = argv[++i];
        } else if (arg == "--fault" && hasValue) {
            auto parsed = parseFault(argv[++i]);
            if (!parsed) return usage("bad fault");
            fault = *parsed;
        } else {
            return usage(("unknown argument " + arg).c_str());
        }
    }
    if (!outDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(outDir, error);
        if (error) return usage(("cannot create " + outDir).c_str());
    }

    if (pipe(stopPipe) != 0) return 1;
    struct sigaction action{};
    action.sa_handler = onStopSignal;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    signal(SIGPIPE, SIG_IGN);

    SimPrinter printer(model);
    std::unique_ptr<PngLabelOutput> output;
    if (!outDir.empty()) {
        output = std::make_unique<PngLabelOutput>(printer, outDir);
        if (!output->fontProblem().empty())
            std::fprintf(stderr, "etiqora-printer-sim: %s\n", output->fontProblem().c_str());
        printer.setLabelOutput(output.get());
    }
    SimServer server(printer, fault);
    std::string error;
    if (!server.listen(port, error)) {
        std::fprintf(stderr, "etiqora-printer-sim: cannot listen on 127.0.0.1:%d: %s\n", port, error.c_str());
        return 1;
    }
    std::printf("listening on 127.0.0.1:%d\n", server.port());
    if (pty) {
        auto path = server.openPty(error);
        if (!path) {
            std::fprintf(stderr, "etiqora-printer-sim: cannot open a pseudo-terminal: %s\n", error.c_str());
            return 1;
        }
        std::printf("serial on %s\n", path->c_str());
    }
    std::fflush(stdout);
    server.run(stopPipe[0], reportPrinted);
    return 0;
}
