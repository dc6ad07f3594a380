// The generated character tables of the screen font (made by tools/fontgen/gen_tables.py).
#pragma once

#include <cstdint>

namespace etiqora::screen_tables {

// Fixed-width glyph n draws fixedCharacters[n]; sorted by code point (space .. tilde are 0 .. 94).
extern const char16_t fixedCharacters[612];
// Proportional (Arabic) glyph n draws proportionalCharacters[n]; sorted by code point.
extern const char16_t proportionalCharacters[372];
// Proportional glyph of Arabic character U+0600 + i in form f (0 isolated, 1 final, 2 initial,
// 3 medial) at [f * 256 + i]; 0xFFFF when it has none.
extern const std::uint16_t arabicForms[4 * 256];
// Proportional glyph of presentation form U+FB50 + i; 0xFFFF when the font has none.
extern const std::uint16_t presentationForms[0xFF00 - 0xFB50];
// Logical joining of U+0600 + i (first 256) and U+FB50 + i (after them): bit 0 joins the character
// before it, bit 1 joins the character after it.
extern const std::uint8_t joining[256 + 0xFF00 - 0xFB50];
// Unicode of bytes 0x80..0xFF of printer code pages 0..15; 0xFFFF where undefined.
extern const char16_t codePageHigh[16][128];

} // namespace etiqora::screen_tables
