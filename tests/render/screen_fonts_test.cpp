// Loading the screen fonts and their failures, glyph numbers of characters and East Asian codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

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
    // In place: the documented offsets of the fixed sets.
    EXPECT_EQ(fixedGlyphOffset(1, 10), 0x6424u + 10 * 16);
    EXPECT_EQ(fixedGlyphOffset(5, 441), 0x182C0u + 441 * 232);
    EXPECT_EQ(fixedGlyphOffset(6, 3), fixedGlyphOffset(3, 3));
    // From 442 on: blocks of 128 records of each font's size from 0x6A000, fonts 0 to 5 in order.
    const std::uint32_t blocks[7] = {0x6A000,
                                     0x6A000 + 128 * 58,
                                     0x6A000 + 128 * (58 + 16),
                                     0x6A000 + 128 * (58 + 16 + 42),
                                     0x6A000 + 128 * (58 + 16 + 42 + 50),
                                     0x71000,
                                     0x6A000 + 128 * (58 + 16 + 42)};
    const int records[7] = {58, 16, 42, 50, 58, 232, 50};
    for (int font = 0; font <= 6; ++font) {
        EXPECT_EQ(fixedGlyphOffset(font, 442), blocks[font]) << font;
        EXPECT_EQ(fixedGlyphOffset(font, 569), blocks[font] + 127u * records[font]) << font;
    }
    EXPECT_EQ(GlyphAreaBytes, 0x71000u + 128 * 232);
    // The extension area lies past the room of the largest proportional set.
    EXPECT_GE(0x6A000u, proportionalGlyphOffset(5, ProportionalGlyphCapacity));
    // The screen-font file holds the whole layout.
    EXPECT_EQ(std::filesystem::file_size(dataDir() + "/QL_Editor.fnt"), GlyphTableBytes + 0x78400);
}

namespace {

std::vector<std::uint8_t> screenFontBytes() {
    std::ifstream in(dataDir() + "/QL_Editor.fnt", std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The fixed-width glyph numbers from 442 on that some character uses.
std::vector<std::uint16_t> extensionGlyphs() {
    std::vector<std::uint16_t> glyphs;
    for (int g = FixedGlyphsInPlace; g < fixedGlyphCount(); ++g)
        glyphs.push_back(static_cast<std::uint16_t>(g));
    return glyphs;
}

} // namespace

TEST(ScreenFontFile, ExtensionGlyphsAreReadFromTheirBlock) {
    const std::vector<std::uint8_t> file = screenFontBytes();
    ASSERT_EQ(file.size(), GlyphTableBytes + GlyphAreaBytes);
    ScreenFonts fonts;
    fonts.setScreenFontBytes(file);
    const std::vector<std::uint16_t> glyphs = extensionGlyphs();
    ASSERT_FALSE(glyphs.empty());
    for (int font = 0; font <= 6; ++font) {
        for (std::uint16_t g : glyphs) {
            const GlyphBits bits = fonts.fixedGlyph(font, g);
            ASSERT_TRUE(bits) << font << " " << g;
            const FixedSetLayout& set = fixedSets[font];
            EXPECT_EQ(bits.width, set.width);
            EXPECT_EQ(bits.rows, set.height);
            const std::size_t at = GlyphTableBytes + fixedGlyphOffset(font, g);
            EXPECT_TRUE(std::equal(bits.bits, bits.bits + set.recordSize, file.begin() + at))
                << font << " " << g;
        }
    }
    // Numbers past the extension area are no glyph, even where the file has bytes for them.
    EXPECT_FALSE(fonts.fixedGlyph(0, FixedGlyphLimit));
    EXPECT_FALSE(fonts.fixedGlyph(0, 0xFFFE));
    EXPECT_FALSE(fonts.fixedGlyph(5, NoScreenGlyph));
    EXPECT_FALSE(fonts.proportionalGlyph(1, ProportionalGlyphCapacity));
    EXPECT_TRUE(fonts.proportionalGlyph(1, 0));
}

TEST(ScreenFontFile, RecordsPastTheEndOfAShortFileAreNoGlyph) {
    const std::vector<std::uint8_t> file = screenFontBytes();
    ASSERT_EQ(file.size(), GlyphTableBytes + GlyphAreaBytes);
    ScreenFonts fonts;
    // A file of the older size ends with the last proportional glyph: nothing of the extension area.
    fonts.setScreenFontBytes({file.begin(), file.begin() + GlyphTableBytes + 0x4E000 + 372 * 241});
    EXPECT_TRUE(fonts.fixedGlyph(0, 441));
    EXPECT_TRUE(fonts.fixedGlyph(5, 441));
    EXPECT_FALSE(fonts.fixedGlyph(0, 442));
    EXPECT_FALSE(fonts.fixedGlyph(5, 442));
    // Cut inside font 5's record of glyph 444: 443 is whole, 444 is not.
    const std::size_t cut = GlyphTableBytes + 0x71000 + 2 * 232 + 100;
    fonts.setScreenFontBytes({file.begin(), file.begin() + static_cast<std::ptrdiff_t>(cut)});
    EXPECT_TRUE(fonts.fixedGlyph(5, 443));
    EXPECT_FALSE(fonts.fixedGlyph(5, 444));
    EXPECT_TRUE(fonts.fixedGlyph(4, 569)); // the blocks before font 5's are all there
    // One byte short of a record's end.
    fonts.setScreenFontBytes({file.begin(), file.begin() + GlyphTableBytes + 0x6A000 + 58 - 1});
    EXPECT_FALSE(fonts.fixedGlyph(0, 442));
    EXPECT_TRUE(fonts.fixedGlyph(0, 441));
}

} // namespace etiqora::test
