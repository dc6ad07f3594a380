// etiqora-cli convert: reads a label file and writes it again.
#include <cstdio>
#include <string>

#include "cli/cli_support.h"
#include "cli/commands.h"

namespace etiqora::cli {

int runConvert(const Args& args) {
    std::string in, out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size())
            out = args[++i];
        else if (in.empty())
            in = args[i];
        else
            in.clear(), out.clear(), i = args.size();
    }
    if (in.empty() || out.empty()) {
        std::fprintf(stderr, "usage: etiqora-cli convert IN.vlb -o OUT.vlb\n");
        return 2;
    }
    LabelDocument doc;
    LabelFileOptions options;
    if (!readLabelForCli(in, doc, options)) return 1;
    // Converting writes what was read, also a label without figures (as the backup copy does).
    LabelWriteResult w = writeLabelFile(out, doc, options);
    if (!w.written) {
        std::fprintf(stderr, "etiqora-cli: %s: %s\n", out.c_str(), messageText(w.messageLabel).c_str());
        return 1;
    }
    return 0;
}

} // namespace etiqora::cli
