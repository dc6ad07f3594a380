// Printer code pages: conversions between label bytes and the user's UTF-16 text, and the list of pages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace etiqora {

// The "Language" codes of the label setup. Codes 0..15 are single-byte pages with a fixed table for
// 0x80..0xFF; AsciiAsian reads single bytes like code 0; Utf8 is UTF-8 of 16-bit units.
namespace codepage {
constexpr int English437 = 0;
constexpr int Bulgarian856 = 1;
constexpr int Russian866 = 2;
constexpr int Latin2912 = 3;
constexpr int Baltic775 = 4;
constexpr int WinCe1250 = 5;
constexpr int WinCyrillic1251 = 6;
constexpr int WinWestern1252 = 7;
constexpr int WinBaltic1257 = 8;
constexpr int WinGreek1253 = 9;
constexpr int WinTurkish1254 = 10;
constexpr int WinHebrew1255 = 11;
constexpr int WinArabic1256 = 12;
constexpr int Portugal860 = 13;
constexpr int WinArabic1256A = 14; // Arabic-Indic digits when drawn
constexpr int WinArabic1256F = 15; // Extended Arabic-Indic digits when drawn
constexpr int SingleByteCount = 16;
constexpr int AsciiAsian = 98;
constexpr int Utf8 = 99;
} // namespace codepage

// Marks an undefined byte in byteToUnicode and a missing glyph in the glyph functions.
constexpr char16_t NoCharacter = 0xFFFF;

// True for 0..15, 98 and 99.
bool isKnownCodePage(int codePage);

// The setup list text of a code page ("English (437)", "UTF-8"...), empty for an unknown code.
std::string_view codePageName(int codePage);

// True for the pages whose text is drawn through the Unicode preparation (Hebrew, Arabic, UTF-8).
bool isUnicodeDrawnCodePage(int codePage);

// The Unicode character of one byte: bytes below 0x80 are themselves; NoCharacter when the byte is
// undefined in the page or the page is not a single-byte one (98 counts as 0, 99 gives NoCharacter
// for bytes from 0x80 on).
char16_t byteToUnicode(int codePage, std::uint8_t byte);

// The byte of one character in a single-byte page (98 counts as 0): the first byte that maps to c, or
// -1 when none does. Characters below 0x80 are themselves.
int unicodeToByte(int codePage, char16_t c);

// Bytes to UTF-16. Codes 0..15 (and 98) map every byte and drop undefined ones; 99 decodes UTF-8 as
// decodeUtf8 does (stops at the first invalid sequence); any other code gives an empty result.
std::u16string bytesToUnicode(int codePage, std::string_view bytes);
// The length bytesToUnicode would give, in 16-bit units.
std::size_t bytesToUnicodeLength(int codePage, std::string_view bytes);

// UTF-16 to bytes. Codes 0..15 (and 98): units below 0x80 unchanged, others through the page's table,
// "?" when absent; 99 encodes UTF-8 with one to three bytes per unit; any other code gives nothing.
std::string unicodeToBytes(int codePage, std::u16string_view text);
// The length unicodeToBytes would give, in bytes.
std::size_t unicodeToBytesLength(int codePage, std::u16string_view text);

// unicodeToBytes cut to at most maxBytes bytes at a character boundary: a UTF-8 sequence and a
// surrogate pair are kept whole or left out whole (for fields such as the 127-byte text data, the 63-byte
// value and the 26-byte prompt).
std::string unicodeToBytesCut(int codePage, std::u16string_view text, std::size_t maxBytes);

// The digits of the two Arabic variants of Windows-1256 as they are drawn: code 14 turns "0".."9" into
// Arabic-Indic digits U+0660..U+0669, code 15 into Extended Arabic-Indic digits U+06F0..U+06F9, and both
// turn "," into the Arabic comma U+060C. Other pages leave the text as it is.
std::u16string substituteArabicDigits(int codePage, std::u16string_view text);

// Raw table of a single-byte page: 128 entries for bytes 0x80..0xFF, NoCharacter where undefined.
// Pages outside 0..15 give nullptr.
const char16_t* codePageHighTable(int codePage);

} // namespace etiqora
