// Glyph numbers of the screen font: Unicode characters, Arabic contextual forms and East Asian codes.
#pragma once

#include <cstdint>
#include <cstddef>

namespace etiqora {

// Number of glyphs in every fixed-width set and in every proportional set of "QL_Editor.fnt".
int screenFixedGlyphCount();
int screenProportionalGlyphCount();
// The character a glyph draws (0 past the end).
char16_t screenFixedGlyphCharacter(int glyph);
char16_t screenProportionalGlyphCharacter(int glyph);

// Fixed-width glyph of a character below U+3000 (not Arabic); 0xFFFF when the font has none.
std::uint16_t screenFixedGlyph(char16_t c);

// True for the characters drawn from the proportional sets: U+0600..U+06FF and U+FB50..U+FEFF.
constexpr bool isArabicRange(char16_t c) { return (c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFEFF); }

// Logical joining of c (Arabic letters and presentation forms; TATWEEL joins both ways).
bool screenJoinsPrevious(char16_t c);
bool screenJoinsNext(char16_t c);

// Glyph number of c between p (its left neighbour in drawing order) and n (its right neighbour):
// presentation forms through their table, Arabic letters in the contextual form their neighbours
// call for, other characters below U+3000 through the fixed-width table, 0xFFFF otherwise. Numbers
// for the Arabic ranges are in the proportional sets.
std::uint16_t screenGlyphNumber(char16_t c, char16_t previous, char16_t next);

// Unicode of a byte of printer code page 0..15 (bytes below 0x80 are themselves); 0xFFFF when
// undefined or for other pages.
char16_t screenCodePageCharacter(int codePage, std::uint8_t byte);

// Glyph numbers of two-byte codes in the East Asian files (eastAsianFont 1..4). `index` is the file's
// index table (nullptr for Big5, which has none). 0xFFFF when the code has no glyph.
std::uint16_t eastAsianGlyphNumber(int eastAsianFont, std::uint16_t code, const std::uint16_t* index,
                                   std::size_t indexEntries);

} // namespace etiqora
