// Loading the screen fonts and their failures, glyph numbers of characters and East Asian codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "render/screen_font_layout.h"
#include "render/screen_fonts.h"
#include "render/screen_glyphs.h"
#include "support/test_paths.h"
#include "text/arabic_shaping.h"
#include "text/code_pages.h"

namespace etiqora::test {

namespace fs = std::filesystem;

class FontFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("etiqora_fonts_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    void copyScreenFont() { fs::copy_file(dataDir() + "/QL_Editor.fnt", dir / "QL_Editor.fnt"); }
    fs::path dir;
};

TEST_F(FontFolder, MissingScreenFontCannotBeOpened) {
    ScreenFonts fonts;
    const std::string path = (dir / "QL_Editor.fnt").string();
    FontLoadReport r = fonts.loadScreenFont(path);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.endProgram);
    EXPECT_EQ(r.messageLabel, "CantOpenFileLb");
    EXPECT_EQ(r.message, "Can't open file " + path);
    // Loading both checks for the screen font first, in the East Asian loader's words.
    r = fonts.loadAll(0, dir.string());
    EXPECT_TRUE(r.endProgram);
    EXPECT_EQ(r.message, "Can't open '" + path + "'");
}

TEST_F(FontFolder, EastAsianFailures) {
    copyScreenFont();
    struct Case {
        int setting;
        std::string file, content, message;
        bool endProgram;
    };
    const std::string d = dir.string() + "/";
    const Case cases[] = {
        {9, "", "", "Cannot load East Asian font!", false},
        {1, "", "", "Can't open '" + d + "QLF_GB2312.fnt'", true},
        {1, "QLF_GB2312.fnt", std::string("BIG5************") + std::string(40000, '\0'),
         "Invalid GB2312 font!", true},
        {2, "QLF_BIG5.fnt", "BIG", "Invalid BIG5 font!", true},
        {3, "QLF_SHJIS.fnt", std::string("GB2312**********"), "Invalid Shift-JIS font!", true},
        {4, "QLF_KOREAN.fnt", std::string("korean**********") + std::string(16, '\0'), "Invalid KOREAN font!",
         true},
    };
    for (const Case& c : cases) {
        if (!c.file.empty()) write(c.file, c.content);
        ScreenFonts fonts;
        FontLoadReport r = fonts.loadAll(c.setting, dir.string());
        EXPECT_EQ(r.message, c.message) << c.setting;
        EXPECT_EQ(r.endProgram, c.endProgram) << c.setting;
        EXPECT_EQ(r.eastAsianFont, 0) << c.setting;
        EXPECT_EQ(fonts.highestResidentFont(), 5);
        if (!c.file.empty()) fs::remove(dir / c.file);
    }
}

TEST_F(FontFolder, ShortAndTruncatedFilesLoadWithoutGlyphs) {
    write("QL_Editor.fnt", std::string(100, '\x01'));
    // A GB 2312 file whose glyph area holds one glyph: code 0xB0A1 refers to glyph 1, past the end.
    std::string gb = "GB2312**********" + std::string(16, '\0');
    std::string index(EastAsianIndexEntries * 2, '\xFF');
    const int at = (0xB0 - 0xA1) * 96 + (0xA1 - 0xA0);
    index[2 * at] = 0;
    index[2 * at + 1] = 1;
    gb += index + std::string(8192, '\0') + std::string(72, '\x55');
    write("QLF_GB2312.fnt", gb);
    ScreenFonts fonts;
    FontLoadReport r = fonts.loadAll(1, dir.string());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(fonts.eastAsianFont(), 1);
    EXPECT_FALSE(fonts.fixedGlyph(0, 33));
    EXPECT_EQ(fonts.tableGlyph(0, 10), 0x0101); // what the short table holds
    EXPECT_EQ(fonts.tableGlyph(0, 'A'), NoScreenGlyph);
    EXPECT_EQ(fonts.tableGlyph(0, 200), NoScreenGlyph);
    EXPECT_EQ(fonts.eastAsianGlyphNumberOf(0xB0A1), 1);
    EXPECT_FALSE(fonts.eastAsianGlyph(0xB0A1));
}

TEST(ScreenFontFile, TableAndGlyphsAgreeWithTheCharacterTables) {
    ScreenFonts fonts;
    ASSERT_EQ(fonts.loadAll(0, dataDir()).status, 0);
    // Control bytes and DEL show the space, ASCII is c - 32, code page 437 0x8E is A-umlaut.
    EXPECT_EQ(fonts.tableGlyph(0, 0x07), 0);
    EXPECT_EQ(fonts.tableGlyph(0, 0x7F), 0);
    EXPECT_EQ(fonts.tableGlyph(0, 'A'), 33);
    EXPECT_EQ(fonts.tableGlyph(0, 0x8E), unicodeGlyphNumber(0x00C4));
    EXPECT_EQ(fonts.tableGlyph(7, 0x80), unicodeGlyphNumber(0x20AC));
    EXPECT_EQ(fonts.tableGlyph(7, 0x81), NoScreenGlyph);              // undefined in Windows-1252
    EXPECT_EQ(fonts.tableGlyph(1, 0x80), unicodeGlyphNumber(0x0410)); // Bulgarian A
    EXPECT_EQ(fonts.tableGlyph(3, 0x88), unicodeGlyphNumber(0x00A9)); // Latin 2 copyright sign
    // Every drawable byte of every code page has a glyph with ink in every fixed set.
    for (int page = 0; page <= 13; ++page) {
        if (page == 11 || page == 12) continue;
        for (int b = 0x21; b < 256; ++b) {
            if (b == 0x7F) continue;
            const char16_t c = byteToUnicode(page, static_cast<std::uint8_t>(b));
            if (c == 0xFFFF || c == 0xA0 || c == 0xAD) continue;
            const std::uint16_t g = fonts.tableGlyph(page, static_cast<std::uint8_t>(b));
            ASSERT_NE(g, NoScreenGlyph) << page << " " << b;
            for (int font = 0; font <= 5; ++font) {
                const GlyphBits bits = fonts.fixedGlyph(font, g);
                ASSERT_TRUE(bits);
                int ink = 0;
                for (int i = 0; i < bits.rows * bits.bytesPerRow; ++i)
                    ink += bits.bits[i] != 0;
                EXPECT_GT(ink, 0) << "page " << page << " byte " << b << " font " << font;
            }
        }
    }
}

TEST(ScreenGlyphs, ArabicLettersUseTheFormsOfTheirNeighbours) {
    // BEH in drawing order: left neighbour joins it -> initial; right neighbour joins -> final.
    struct Case {
        char16_t previous, next, form;
    };
    const Case cases[] = {{0, 0, 0xFE8F},           {0, 0x0628, 0xFE90}, {0x0628, 0, 0xFE91},
                          {0x0628, 0x0628, 0xFE92}, {0x0627, 0, 0xFE91}, {0, 0x0627, 0xFE8F},
                          {0x0640, 0x0640, 0xFE92}};
    for (const Case& c : cases)
        EXPECT_EQ(proportionalGlyphCharacter(glyphNumber(0x0628, c.previous, c.next)), c.form)
            << std::hex << int(c.previous) << " " << int(c.next);
    // ALEF only joins the letter before it: it has no initial or medial form.
    EXPECT_EQ(proportionalGlyphCharacter(glyphNumber(0x0627, 0x0628, 0)), 0xFE8D);
    EXPECT_EQ(proportionalGlyphCharacter(glyphNumber(0x0627, 0x0628, 0x0628)), 0xFE8E);
    EXPECT_EQ(proportionalGlyphCharacter(glyphNumber(0xFEFB, 0, 0)), 0xFEFB);
}

TEST(ScreenGlyphs, EastAsianCodes) {
    std::vector<std::uint16_t> index(EastAsianIndexEntries);
    for (int i = 0; i < EastAsianIndexEntries; ++i)
        index[i] = static_cast<std::uint16_t>(i);
    const std::uint16_t* t = index.data();
    const std::size_t n = index.size();
    struct Case {
        int font;
        std::uint16_t code, glyph;
    };
    const Case cases[] = {
        {1, 0xA1A1, 1},
        {1, 0xB0A1, 15 * 96 + 1},
        {1, 0xB0A0, NoScreenGlyph},
        {1, 0xF8A1, NoScreenGlyph},
        {1, 0xF7FE, 86 * 96 + 94},
        {2, 0xA140, 0},
        {2, 0xA17E, 62},
        {2, 0xA1A1, 63},
        {2, 0xA17F, 0},
        {2, 0xA1A0, 0},
        {2, 0xA4FF, 0},
        {2, 0xA480, NoScreenGlyph},
        {2, 0xFA40, NoScreenGlyph},
        {2, 0xA440, 3 * 157},
        {3, 0x8140, 1 * 0 + 0x21},
        {3, 0x817F, 0x20},
        {3, 0x829F, 3 * 128 + 0x21},
        {3, 0x889F, 15 * 128 + 0x21},
        {3, 0xE040, 62 * 128 + 0x21},
        {3, 0xA0A1, NoScreenGlyph},
        {3, 0x8130, NoScreenGlyph},
        {4, 0xB0A1, 16 * 94},
        {4, 0xA1FF, 94},
        {4, 0xB0A0, NoScreenGlyph},
        {4, 0x90A1, NoScreenGlyph},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eastAsianGlyphNumber(c.font, c.code, c.font == 2 ? nullptr : t, n), c.glyph)
            << c.font << " " << std::hex << c.code;
    // Codes whose index falls past the table have no glyph.
    EXPECT_EQ(eastAsianGlyphNumber(3, 0xFCFC, t, n), NoScreenGlyph);
}

} // namespace etiqora::test

namespace etiqora::test {

TEST(ScreenFontLayout, GlyphsPastTheFixedOffsetsGoToTheExtensionArea) {
    // In place: the documented offsets.
    EXPECT_EQ(fixedGlyphOffset(1, 10, 500, 372), 0x6424u + 10 * 16);
    EXPECT_EQ(fixedGlyphOffset(6, 3, 500, 372), fixedGlyphOffset(3, 3, 500, 372));
    // Past 441: after the last proportional set, one block of 58 extra glyphs per font in font order.
    const std::uint32_t start = 0x4E000 + 372 * 241;
    EXPECT_EQ(fixedGlyphOffset(0, 442, 500, 372), start);
    EXPECT_EQ(fixedGlyphOffset(1, 443, 500, 372), start + 58 * 58 + 16);
    EXPECT_EQ(glyphAreaSize(500, 372), start + 58 * (58 + 16 + 42 + 50 + 58 + 232));
    // Nothing in the fixed sets reaches the proportional sets.
    for (int font = 0; font < 6; ++font)
        EXPECT_LE(fixedGlyphOffset(font, 441, 442, 372) + fixedSets[font].recordSize,
                  font < 5 ? fixedSets[font + 1].offset : 0x36000u);
    // The screen font file holds every glyph of the character tables.
    EXPECT_EQ(std::filesystem::file_size(dataDir() + "/QL_Editor.fnt"),
              GlyphTableBytes + glyphAreaSize(fixedGlyphCount(), proportionalGlyphCount()));
}

} // namespace etiqora::test
