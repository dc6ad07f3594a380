// Helpers shared by the commands of etiqora-cli.
#include "cli/cli_support.h"

#include <cstdio>

namespace etiqora::cli {

std::string_view messageText(std::string_view label) {
    if (label == "InvalidFileLb") return "Invalid file format";
    if (label == "CantOpenFileLb") return "Can't open file";
    if (label == "EmptyFormLb") return "Label is empty";
    return label;
}

bool readLabelForCli(const std::string& path, LabelDocument& document, const LabelFileOptions& options) {
    LabelReadResult r = loadLabelFile(path, document, options);
    if (!r.messageLabel.empty()) {
        std::fprintf(stderr, "etiqora-cli: %s: %.*s\n", path.c_str(), static_cast<int>(messageText(r.messageLabel).size()),
                     messageText(r.messageLabel).data());
        return false;
    }
    return r.replaced;
}

} // namespace etiqora::cli
