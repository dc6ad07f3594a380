// Where the program's data files (fonts, screen fonts, language files) are found at run time.
#pragma once

#include <filesystem>

namespace etiqora {

// The first of: $ETIQORA_DATA_DIR; "../share/etiqora" or "data" beside the executable; the source
// tree's data folder this library was built from. The result is not checked for any particular file.
std::filesystem::path dataDirectory();

} // namespace etiqora
