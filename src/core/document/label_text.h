// Label bytes shown as text: decoding the printer encoding of data and values for display.
#pragma once

#include <string>
#include <string_view>

namespace etiqora {

// The label bytes as UTF-16, for the owned text of text figures, variable value texts and the data
// column of the object list. `language` is the label's code page; `eastAsianFont`, when not 0, selects
// the East Asian page instead. A code page the setup does not know reads its bytes as Latin-1.
std::u16string decodeLabelBytes(std::string_view bytes, int language, int eastAsianFont = 0);

// UTF-16 to UTF-8 (unpaired surrogates become U+FFFD), for printing and JSON.
std::string toUtf8(std::u16string_view text);

} // namespace etiqora
