// East Asian Windows code pages (932, 936, 949, 950) through the C library's iconv.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace etiqora {

// The Windows code page of the "EastAsianFont" setting: 1 GB2312 -> 936, 2 Big5 -> 950,
// 3 Shift-JIS -> 932, 4 Korean -> 949; 0 for any other setting.
int eastAsianWindowsCodePage(int eastAsianFont);

// True when the C library can convert the page (932, 936, 949 or 950).
bool eastAsianAvailable(int windowsCodePage);

// Whole strings. A byte sequence that is not valid in the page becomes U+FFFD per bad byte; a
// character without a code becomes "?". Unknown pages give an empty result.
std::u16string eastAsianToUnicode(int windowsCodePage, std::string_view bytes);
std::string unicodeToEastAsian(int windowsCodePage, std::u16string_view text);

// One character to its code: lead byte x 256 + trail byte for a double-byte code, the byte itself for
// a single-byte one; 0 when the character has no code in the page.
std::uint16_t eastAsianCodeOf(int windowsCodePage, char16_t c);

// One code (lead x 256 + trail, or a single byte below 0x100) to its text; empty when it is not a
// valid code of the page.
std::u16string eastAsianCodeToUnicode(int windowsCodePage, std::uint16_t code);

} // namespace etiqora
