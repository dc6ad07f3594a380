// Turning a text figure's data into the characters Draw text lays out: expansion, decoding, Unicode
// preparation (marks, visual order, LAM-ALEF) and East Asian codes of Unicode characters.
//
// The expansion here takes the quoted literals only; variable, counter, date and time fields fail
// ("@@@@"). It stands in until the data-field expander of text/ is wired in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace etiqora {

struct PreparedBytes {
    std::string bytes;
    bool failed = false;
};

// Quoted literals with backslash escapes; anything else fails with "@@@@".
PreparedBytes expandLiteralsOnly(std::string_view data);

// UTF-8 to 16-bit units; stops at the first invalid or four-byte sequence.
std::u16string decodeUtf8Units(std::string_view bytes);

// Logical text to drawing order, left to right: non-spacing marks removed, right-to-left runs
// reversed with their numbers kept left to right, mirrored brackets in right-to-left runs, and the
// LAM-ALEF ligatures formed.
std::u16string prepareUnicodeText(std::u16string_view logical);

// Code (lead x 256 + trail, or the single byte) of c in the Windows code page of the East Asian font
// (1 GB 2312 -> 936, 2 Big5 -> 950, 3 Shift JIS -> 932, 4 Korean -> 949); 0 when it has none.
std::uint16_t eastAsianCodeOfCharacter(int eastAsianFont, char16_t c);

} // namespace etiqora
