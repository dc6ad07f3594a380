// Loading the screen fonts with their failure reports, and reading glyphs out of them.
#include "render/screen_fonts.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>

#include "render/screen_font_layout.h"
#include "render/screen_glyphs.h"

namespace etiqora {

namespace {

std::string format(const char* pattern, const std::string& value) {
    std::string text = pattern;
    const auto at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}

// The East Asian loader's own text, "Can't open '%s'".
FontLoadReport cannotOpen(const std::string& path, int eastAsianFont) {
    FontLoadReport r;
    r.status = 1;
    r.endProgram = true;
    r.message = format("Can't open '%s'", path);
    r.eastAsianFont = eastAsianFont;
    return r;
}

bool readWhole(const std::string& path, std::vector<std::uint8_t>& bytes, bool& noMemory) {
    noMemory = false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    in.seekg(0);
    try {
        bytes.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        noMemory = true;
        return false;
    }
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    return static_cast<bool>(in);
}

} // namespace

FontLoadReport ScreenFonts::loadScreenFont(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    bool noMemory = false;
    if (!readWhole(path, bytes, noMemory)) {
        FontLoadReport r;
        r.endProgram = true;
        r.eastAsianFont = eastAsianFont_;
        if (noMemory) {
            r.status = 2;
            r.messageLabel = "CantAllocMemLb";
            r.message = "Can't allocate memory";
        } else {
            r.status = 1;
            r.messageLabel = "CantOpenFileLb";
            r.message = "Can't open file " + path;
        }
        return r;
    }
    setScreenFontBytes(bytes);
    FontLoadReport r;
    r.eastAsianFont = eastAsianFont_;
    return r;
}

void ScreenFonts::setScreenFontBytes(const std::vector<std::uint8_t>& bytes) {
    // A short file keeps what it has: missing table entries and glyphs draw nothing.
    table_.assign(GlyphTableBytes, 0xFF);
    const std::size_t tableBytes = std::min(bytes.size(), GlyphTableBytes);
    if (tableBytes) std::memcpy(table_.data(), bytes.data(), tableBytes);
    glyphArea_.assign(bytes.begin() + static_cast<std::ptrdiff_t>(tableBytes), bytes.end());
}

bool ScreenFonts::setEastAsianBytes(int setting, const std::vector<std::uint8_t>& bytes) {
    eastAsianFont_ = 0;
    eastAsianIndex_.clear();
    eastAsianArea_.clear();
    eastAsianAreaLost_ = false;
    const char* magic = eastAsianMagic(setting);
    if (!magic || bytes.size() < EastAsianMagicSize ||
        std::memcmp(bytes.data(), magic, EastAsianMagicSize) != 0)
        return false;
    if (setting != 2) {
        eastAsianIndex_.assign(EastAsianIndexEntries, NoScreenGlyph);
        for (int i = 0; i < EastAsianIndexEntries; ++i) {
            const std::size_t at = EastAsianIndexOffset + 2 * static_cast<std::size_t>(i);
            if (at + 2 > bytes.size()) break;
            eastAsianIndex_[i] = static_cast<std::uint16_t>((bytes[at] << 8) | bytes[at + 1]);
        }
    }
    if (bytes.size() > EastAsianGlyphAreaOffset)
        eastAsianArea_.assign(bytes.begin() + static_cast<std::ptrdiff_t>(EastAsianGlyphAreaOffset),
                              bytes.end());
    eastAsianFont_ = setting;
    return true;
}

FontLoadReport ScreenFonts::loadEastAsianFont(int setting, const std::string& directory) {
    eastAsianFont_ = 0;
    eastAsianIndex_.clear();
    eastAsianArea_.clear();
    eastAsianAreaLost_ = false;
    const std::string screenFont = directory + "/QL_Editor.fnt";
    if (!std::filesystem::exists(screenFont)) return cannotOpen(screenFont, setting);

    FontLoadReport r;
    r.eastAsianFont = setting;
    if (setting == 0) return r;
    if (setting < 1 || setting > 4) {
        r.eastAsianFont = 0;
        r.message = "Cannot load East Asian font!";
        return r;
    }
    const std::string path = directory + "/" + eastAsianFileName(setting);
    std::ifstream in(path, std::ios::binary);
    if (!in) return cannotOpen(path, 0);

    char header[32] = {};
    in.read(header, sizeof header);
    if (!in || std::memcmp(header, eastAsianMagic(setting), EastAsianMagicSize) != 0) {
        static const char* names[] = {"", "GB2312", "BIG5", "Shift-JIS", "KOREAN"};
        r.eastAsianFont = 0;
        r.endProgram = true;
        r.message = format("Invalid %s font!", names[setting]);
        return r;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (setting != 2) {
        std::vector<std::uint8_t> raw(EastAsianIndexEntries * 2, 0xFF);
        in.seekg(static_cast<std::streamoff>(EastAsianIndexOffset));
        in.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(raw.size()));
        eastAsianIndex_.resize(EastAsianIndexEntries);
        for (int i = 0; i < EastAsianIndexEntries; ++i)
            eastAsianIndex_[i] = static_cast<std::uint16_t>((raw[2 * i] << 8) | raw[2 * i + 1]);
    }
    if (size > static_cast<std::streamoff>(EastAsianGlyphAreaOffset)) {
        try {
            eastAsianArea_.resize(static_cast<std::size_t>(size) - EastAsianGlyphAreaOffset);
        } catch (const std::bad_alloc&) {
            eastAsianArea_.clear();
            eastAsianAreaLost_ = true; // East Asian codes then draw as empty cells
        }
        in.clear();
        in.seekg(static_cast<std::streamoff>(EastAsianGlyphAreaOffset));
        in.read(reinterpret_cast<char*>(eastAsianArea_.data()),
                static_cast<std::streamsize>(eastAsianArea_.size()));
        if (!in) eastAsianArea_.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    }
    eastAsianFont_ = setting;
    return r;
}

FontLoadReport ScreenFonts::loadAll(int eastAsianFont, const std::string& directory) {
    FontLoadReport east = loadEastAsianFont(eastAsianFont, directory);
    if (east.endProgram) return east;
    FontLoadReport screen = loadScreenFont(directory + "/QL_Editor.fnt");
    screen.eastAsianFont = east.eastAsianFont;
    if (screen.message.empty()) screen.message = east.message;
    return screen;
}

std::uint16_t ScreenFonts::tableGlyph(int row, std::uint8_t byte) const {
    if (table_.empty() || row < 0 || row >= GlyphTableRows) return NoScreenGlyph;
    const std::size_t at = 2 * (static_cast<std::size_t>(row) * 256 + byte);
    return static_cast<std::uint16_t>(table_[at] | (table_[at + 1] << 8));
}

GlyphBits ScreenFonts::fixedGlyph(int font, std::uint16_t glyph) const {
    // Numbers past the extension area, and records the file is too short to hold, are no glyph.
    if (font < 0 || font >= ScreenFontCount || glyph >= FixedGlyphLimit) return {};
    const FixedSetLayout& set = fixedSets[font];
    const std::size_t at = fixedGlyphOffset(font, glyph);
    if (at + static_cast<std::size_t>(set.recordSize) > glyphArea_.size()) return {};
    return {glyphArea_.data() + at, set.width, set.height, (set.width + 7) / 8};
}

GlyphBits ScreenFonts::proportionalGlyph(int font, std::uint16_t glyph) const {
    if (font < 0 || font >= ScreenFontCount || glyph >= ProportionalGlyphCapacity) return {};
    const ProportionalSetLayout& set = proportionalSets[font];
    const std::size_t at = proportionalGlyphOffset(font, glyph);
    if (at + set.recordSize > glyphArea_.size()) return {};
    const int width = std::min<int>(glyphArea_[at], set.maxWidth);
    return {glyphArea_.data() + at + 1, width, set.height, set.bytesPerRow};
}

std::uint16_t ScreenFonts::eastAsianGlyphNumberOf(std::uint16_t code) const {
    return eastAsianGlyphNumber(eastAsianFont_, code,
                                eastAsianIndex_.empty() ? nullptr : eastAsianIndex_.data(),
                                eastAsianIndex_.size());
}

GlyphBits ScreenFonts::eastAsianGlyph(std::uint16_t code) const {
    const std::uint16_t glyph = eastAsianGlyphNumberOf(code);
    if (glyph == NoScreenGlyph) return {};
    static const std::uint8_t blank[EastAsianGlyphBytes] = {};
    if (eastAsianAreaLost_) return {blank, 24, 24, 3};
    const std::size_t at = static_cast<std::size_t>(glyph) * EastAsianGlyphBytes;
    if (at + EastAsianGlyphBytes > eastAsianArea_.size()) return {};
    return {eastAsianArea_.data() + at, 24, 24, 3};
}

} // namespace etiqora
