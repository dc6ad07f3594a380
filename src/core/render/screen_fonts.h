// The screen fonts: "QL_Editor.fnt" (glyph-number table, fixed-width and Arabic sets) and one East
// Asian file, loaded once and read by the text renderer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace etiqora {

// What loading a font file came to, for the start-up code to report.
struct FontLoadReport {
    int status = 0;           // screen font: 0 loaded, 1 file cannot be opened, 2 no memory
    bool endProgram = false;  // the program cannot go on (missing or invalid file)
    std::string messageLabel; // MessageTable label of the message, empty when there is none
    std::string message;      // the English text with the path filled in, empty when there is none
    int eastAsianFont = 0;    // the EastAsianFont setting after loading (set to 0 on failure)
};

// A glyph's dots: `rows` rows of `bytesPerRow` bytes, most significant bit leftmost, 1 = ink.
struct GlyphBits {
    const std::uint8_t* bits = nullptr;
    int width = 0; // dots that count (advance width for proportional glyphs)
    int rows = 0;
    int bytesPerRow = 0;
    explicit operator bool() const { return bits != nullptr; }
};

class ScreenFonts {
public:
    // Reads the whole file; 0 loaded, 1 cannot be opened, 2 no memory (CantOpenFileLb "Can't open file"
    // followed by the path, or CantAllocMemLb "Can't allocate memory", in the report).
    FontLoadReport loadScreenFont(const std::string& path);
    // Loads the East Asian file of the setting (0 none, 1 GB 2312, 2 Big5, 3 Shift JIS, 4 Korean) from
    // `directory`, which must also hold "QL_Editor.fnt".
    FontLoadReport loadEastAsianFont(int eastAsianFont, const std::string& directory);
    // Both, in start-up order, from the data folder; the first report that ends the program, else the
    // screen font's.
    FontLoadReport loadAll(int eastAsianFont, const std::string& directory);

    // The same from bytes already in memory (the whole file's contents).
    void setScreenFontBytes(const std::vector<std::uint8_t>& bytes);
    // An East Asian file's contents; false (and no East Asian font) when the magic does not match.
    bool setEastAsianBytes(int eastAsianFont, const std::vector<std::uint8_t>& bytes);

    bool screenFontLoaded() const { return !glyphArea_.empty(); }
    // The loaded East Asian font (0 when none).
    int eastAsianFont() const { return eastAsianFont_; }
    int highestResidentFont() const { return eastAsianFont_ != 0 ? 6 : 5; }

    // Glyph number of a byte of a code page row (0..31) of the file's table; 0xFFFF when none.
    std::uint16_t tableGlyph(int row, std::uint8_t byte) const;
    // Glyphs of the sets of font 0..6; empty when the glyph lies outside the file.
    GlyphBits fixedGlyph(int font, std::uint16_t glyph) const;
    GlyphBits proportionalGlyph(int font, std::uint16_t glyph) const;
    // The 24 x 24 glyph of a two-byte code in the loaded East Asian font; empty when none.
    GlyphBits eastAsianGlyph(std::uint16_t code) const;
    std::uint16_t eastAsianGlyphNumberOf(std::uint16_t code) const;

private:
    std::vector<std::uint8_t> table_;     // 16384 bytes, little-endian entries
    std::vector<std::uint8_t> glyphArea_; // the rest of the file
    int eastAsianFont_ = 0;
    std::vector<std::uint16_t> eastAsianIndex_;
    std::vector<std::uint8_t> eastAsianArea_;
    bool eastAsianAreaLost_ = false; // the glyph area could not be allocated
};

} // namespace etiqora
