// etiqora-cli version
#include <cstdio>

#include "cli/commands.h"

namespace etiqora::cli {

int runVersion(const Args&) {
    std::puts("etiqora-cli 0.1");
    return 0;
}

} // namespace etiqora::cli
