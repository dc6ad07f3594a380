// Paths the test suites use: the source data folder, the fixture files and the command-line tool.
#pragma once

#include <string>

namespace etiqora::test {

inline std::string dataDir() { return ETIQORA_SOURCE_DATA_DIR; }
inline std::string fixture(const std::string& name) { return std::string(ETIQORA_FIXTURES_DIR) + "/" + name; }
inline std::string cliPath() { return ETIQORA_CLI_PATH; }

} // namespace etiqora::test
