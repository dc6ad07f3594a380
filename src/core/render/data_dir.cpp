// Finding the data folder: environment, install layout beside the executable, source tree.
#include "render/data_dir.h"

#include <cstdlib>
#include <system_error>

namespace etiqora {

namespace {

std::filesystem::path executableDirectory() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

} // namespace

std::filesystem::path dataDirectory() {
    if (const char* env = std::getenv("ETIQORA_DATA_DIR"); env && *env) return env;
    std::error_code ec;
    if (auto dir = executableDirectory(); !dir.empty()) {
        for (auto candidate : {dir / ".." / "share" / "etiqora", dir / "data"})
            if (std::filesystem::is_directory(candidate, ec)) return candidate.lexically_normal();
    }
    return ETIQORA_SOURCE_DATA_DIR;
}

} // namespace etiqora
