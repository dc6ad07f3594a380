// Arabic joining data, the LAM-ALEF and LAM-MEEM ligatures, and the glyph numbers of the screen font.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace etiqora {

// How a character joins its neighbours in logical order (ArabicShaping.txt): Right joins only the
// character before it (ALEF), Dual both, Left only the one after it, Causing joins both and forces them
// (TATWEEL). None does not join.
enum class ArabicJoining : std::uint8_t { None, Right, Left, Dual, Causing };

// The joining type of c; a presentation form (U+FB50..U+FEFF) joins as its base letters do (a ligature:
// towards the previous character as its first letter, towards the next as its last).
ArabicJoining arabicJoiningOf(char16_t c);
// True when c connects to the character before it in logical order (Right, Dual, Causing).
bool joinsToPrevious(char16_t c);
// True when c connects to the character after it in logical order (Left, Dual, Causing).
bool joinsToNext(char16_t c);

// The ligature step of the drawing preparation, on text in visual (drawing) order: an ALEF (U+0622,
// U+0623, U+0625, U+0627) followed by LAM becomes U+FEF5, U+FEF7, U+FEF9 or U+FEFB (the final form, one
// code higher, when the letter after the LAM joins it); a MEEM followed by LAM becomes U+FC42 (U+FCCC
// when the letter before the MEEM joins it), and of several LAM-MEEM pairs in a row only every other one
// is joined.
std::u16string applyArabicLigatures(std::u16string_view visual);

// Contextual form index of an Arabic letter drawn between p (previous in drawing order, to its left)
// and n (next in drawing order, to its right): 2 x (p joins towards c) + (n joins towards c),
// that is 0 isolated, 1 final, 2 initial, 3 medial. Use 0 for a missing neighbour.
int arabicFormIndex(char16_t previous, char16_t next);

// Glyph numbers of the screen font ("QL_Editor.fnt"). Two kinds of glyph set share the numbering:
//  - the fixed-width sets: space is 0, printable ASCII c is c - 32, and the other characters of the
//    printer code pages below U+3000 follow (fixedGlyphCharacter(g) is the character glyph g shows).
//    Every drawable character of code pages 0..15 has a glyph of its own; only characters of identical
//    shape share one (Latin A, Cyrillic A and Greek Alpha...). Numbers 0..441 are the records between
//    the sets of the font file's layout, numbers from 442 on (at most 128 more) lie in its extension
//    area (render/screen_font_layout.h).
//  - the proportional (Arabic) sets, used for U+0600..U+06FF and U+FB50..U+FEFF: numbers 0 ..
//    proportionalGlyphCount() - 1 (at most 470), one per Arabic shape: every contextual presentation form
//    of the Arabic letters, the nominal shape of Arabic characters without forms (digits, punctuation),
//    and the LAM-ALEF and LAM-MEEM ligatures (proportionalGlyphCharacter(g) is the character shown).
// NoGlyph marks a character the font does not hold.
constexpr std::uint16_t NoGlyph = 0xFFFF;

// Glyph number of c with its drawing-order neighbours: presentation forms U+FB01..U+FEFF through the
// presentation-form table, Arabic letters U+0600..U+06FF through their contextual forms (neighbours'
// joining through arabicFormIndex), anything else below U+3000 through the fixed-width table, NoGlyph
// from U+3000 on. Numbers for Arabic characters and presentation forms are in the proportional sets.
std::uint16_t glyphNumber(char16_t c, char16_t previous = 0, char16_t next = 0);

// The fixed-width table alone: glyph of c < U+3000 (Arabic letters give their isolated proportional
// glyph), NoGlyph otherwise.
std::uint16_t unicodeGlyphNumber(char16_t c);

// Glyph number of a byte in a printer code page, as the screen font's byte table and the character-set
// viewer use it: 98 counts as 0, codes above 13 give NoGlyph, bytes below 32 and 127 give 0, 32..126
// give b - 32, higher bytes go through the page and unicodeGlyphNumber (NoGlyph when undefined; a byte of
// code 12 that is an Arabic character gets a number in the proportional sets).
std::uint16_t glyphNumberOfByte(int codePage, std::uint8_t byte);

// The glyph-number table at the start of the screen-font file: 32 rows of 256, entry row x 256 + byte is
// glyphNumberOfByte(row, byte) for rows 0..13 and NoGlyph elsewhere.
std::array<std::uint16_t, 8192> screenFontByteTable();

// Inverse tables for building the font: the character drawn by a fixed-width glyph number (U+0020 for
// 0, ..., 0 past the end) and by a proportional glyph number (a presentation form or an Arabic
// character in its nominal shape; 0 past the end).
int fixedGlyphCount();
char16_t fixedGlyphCharacter(int glyph);
int proportionalGlyphCount();
char16_t proportionalGlyphCharacter(int glyph);

} // namespace etiqora
