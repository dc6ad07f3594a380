// Where the program's data files (screen fonts, TrueType fonts) are found.
#pragma once

#include <string>

namespace etiqora {

// ETIQORA_DATA_DIR when set; else "data" or "../share/etiqora" beside the executable; else the
// source tree's data folder this build was made from.
std::string dataDirectory();
// dataDirectory() + "/" + name.
std::string dataFile(const std::string& name);

} // namespace etiqora
