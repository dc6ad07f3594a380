// UTF-8 of 16-bit units as the printer and the label data use it: one to three bytes per unit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace etiqora {

// Decodes one-, two- and three-byte sequences into 16-bit units. Decoding stops at the first invalid
// sequence (a stray continuation byte, a missing continuation byte, an overlong form, a lead byte of a
// four-byte or longer sequence) or at a NUL byte; what came before it is the result.
std::u16string decodeUtf8(std::string_view bytes);
std::size_t decodeUtf8Length(std::string_view bytes);

// Encodes every 16-bit unit on its own (a surrogate becomes a three-byte sequence, as the printer
// expects from UTF-16 text).
std::string encodeUtf8(std::u16string_view text);
std::size_t encodeUtf8Length(std::u16string_view text);

} // namespace etiqora
