// Text preparation for Draw text: literal expansion, UTF-8, a compact bidirectional reordering and
// East Asian codes through iconv.
#include "render/text_prep.h"

#include <iconv.h>

#include <algorithm>
#include <vector>

#include "render/screen_glyphs.h"

namespace etiqora {

PreparedBytes expandLiteralsOnly(std::string_view data) {
    PreparedBytes out;
    std::size_t i = 0;
    const std::size_t end = std::min(data.size(), data.find('\0'));
    while (i < end) {
        if (data[i] != '"') {
            out.bytes = "@@@@";
            out.failed = true;
            return out;
        }
        ++i;
        bool closed = false;
        while (i < end) {
            char c = data[i++];
            if (c == '"') {
                closed = true;
                break;
            }
            if (c == '\\') {
                if (i >= end) break;
                c = data[i++];
            }
            out.bytes.push_back(c);
        }
        if (!closed) {
            out.bytes = "@@@@";
            out.failed = true;
            return out;
        }
    }
    return out;
}

std::u16string decodeUtf8Units(std::string_view bytes) {
    std::u16string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        if (b0 == 0) break;
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        }
        const int need = (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : -1;
        if (need < 0 || i + static_cast<std::size_t>(need) >= bytes.size()) break;
        std::uint32_t c = b0 & (need == 1 ? 0x1F : 0x0F);
        bool ok = true;
        for (int k = 1; k <= need; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + k]);
            if ((b & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (b & 0x3F);
        }
        if (!ok || (need == 1 && c < 0x80) || (need == 2 && c < 0x800)) break;
        out.push_back(static_cast<char16_t>(c));
        i += static_cast<std::size_t>(need) + 1;
    }
    return out;
}

namespace {

enum class Dir { L, R, EN, AN, N };

bool isMark(char16_t c) {
    return (c >= 0x0591 && c <= 0x05BD) || c == 0x05BF || c == 0x05C1 || c == 0x05C2 || c == 0x05C4 ||
           c == 0x05C5 || c == 0x05C7 || (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) ||
           c == 0x0670 || (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || c == 0x06E7 ||
           c == 0x06E8 || (c >= 0x06EA && c <= 0x06ED) || (c >= 0x0300 && c <= 0x036F);
}

Dir dirOf(char16_t c) {
    if (c >= '0' && c <= '9') return Dir::EN;
    if (c >= 0x06F0 && c <= 0x06F9) return Dir::EN;
    if ((c >= 0x0660 && c <= 0x0669) || c == 0x066B || c == 0x066C) return Dir::AN;
    if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)) {
        if (c == 0x060C) return Dir::N; // ARABIC COMMA separates like a comma
        return Dir::R;
    }
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c < 0x2000 && c != 0xD7 && c != 0xF7))
        return Dir::L;
    return Dir::N;
}

char16_t mirrored(char16_t c) {
    switch (c) {
    case '(': return ')';
    case ')': return '(';
    case '[': return ']';
    case ']': return '[';
    case '{': return '}';
    case '}': return '{';
    case '<': return '>';
    case '>': return '<';
    case 0xAB: return 0xBB;
    case 0xBB: return 0xAB;
    default: return c;
    }
}

} // namespace

std::u16string prepareUnicodeText(std::u16string_view logical) {
    std::u16string text;
    for (char16_t c : logical)
        if (!isMark(c)) text.push_back(c);
    const std::size_t n = text.size();
    std::vector<Dir> dirs(n);
    for (std::size_t i = 0; i < n; ++i) dirs[i] = dirOf(text[i]);
    // A common separator between two numbers of the same type joins them (W4).
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const char16_t c = text[i];
        const bool separator = c == ',' || c == '.' || c == ':' || c == '/' || c == 0x060C;
        if (separator && dirs[i - 1] == dirs[i + 1] && (dirs[i - 1] == Dir::EN || dirs[i - 1] == Dir::AN))
            dirs[i] = dirs[i - 1];
    }

    int paragraph = 0;
    for (Dir d : dirs)
        if (d == Dir::L || d == Dir::R) {
            paragraph = d == Dir::R ? 1 : 0;
            break;
        }
    // Numbers take the direction of the strong text before them (W2, W7); neutrals between two equal
    // directions take it, else the paragraph's (N1, N2); levels follow I1 and I2.
    std::vector<int> strong(n);
    int last = paragraph;
    for (std::size_t i = 0; i < n; ++i) {
        if (dirs[i] == Dir::L) last = 0;
        if (dirs[i] == Dir::R) last = 1;
        strong[i] = last;
    }
    std::vector<int> level(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Dir d = dirs[i];
        if (d == Dir::L) level[i] = paragraph == 1 ? 2 : 0;
        else if (d == Dir::R) level[i] = 1;
        else if (d == Dir::EN || d == Dir::AN) {
            const bool rtl = d == Dir::AN || strong[i] == 1;
            level[i] = rtl || paragraph == 1 ? 2 : 0;
        } else {
            level[i] = -1;
        }
    }
    auto sideDir = [&](std::size_t i) { // direction a resolved character offers to neutrals: 0 or 1
        return dirs[i] == Dir::L ? 0 : (dirs[i] == Dir::R || dirs[i] == Dir::AN || strong[i] == 1) ? 1 : 0;
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (level[i] != -1) continue;
        std::size_t j = i;
        while (j < n && level[j] == -1) ++j;
        const int before = i == 0 ? paragraph : sideDir(i - 1);
        const int after = j == n ? paragraph : sideDir(j);
        const int dir = before == after ? before : paragraph;
        // Trailing whitespace returns to the paragraph level (L1).
        const int lv = j == n ? paragraph : (dir == 1 ? 1 : (paragraph == 1 ? 2 : 0));
        for (std::size_t k = i; k < j; ++k) level[k] = lv;
        i = j - 1;
    }
    // Reverse every run at or above each level from the highest down to 1 (L2).
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    int maxLevel = 0;
    for (int lv : level) maxLevel = std::max(maxLevel, lv);
    for (int lv = maxLevel; lv >= 1; --lv) {
        for (std::size_t i = 0; i < n;) {
            if (level[order[i]] < lv) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < n && level[order[j]] >= lv) ++j;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i), order.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
    std::u16string visual;
    for (std::size_t k : order) visual.push_back(level[k] % 2 ? mirrored(text[k]) : text[k]);

    // LAM-ALEF: in drawing order the ALEF stands left of the LAM it follows logically.
    std::u16string out;
    for (std::size_t i = 0; i < visual.size(); ++i) {
        const char16_t c = visual[i];
        if (i + 1 < visual.size() && visual[i + 1] == 0x0644) {
            char16_t lig = 0;
            switch (c) {
            case 0x0622: lig = 0xFEF5; break;
            case 0x0623: lig = 0xFEF7; break;
            case 0x0625: lig = 0xFEF9; break;
            case 0x0627: lig = 0xFEFB; break;
            default: break;
            }
            if (lig) {
                // The final form when the letter before the LAM (right of it) joins forward.
                const bool joined = i + 2 < visual.size() && screenJoinsNext(visual[i + 2]);
                out.push_back(static_cast<char16_t>(lig + (joined ? 1 : 0)));
                ++i;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

std::uint16_t eastAsianCodeOfCharacter(int eastAsianFont, char16_t c) {
    static const char* names[] = {nullptr, "CP936", "CP950", "CP932", "CP949"};
    if (eastAsianFont < 1 || eastAsianFont > 4) return 0;
    iconv_t cd = iconv_open(names[eastAsianFont], "UTF-16LE");
    if (cd == reinterpret_cast<iconv_t>(-1)) return 0;
    char in[2] = {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 2, outLeft = sizeof out;
    const std::size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    const std::size_t produced = sizeof out - outLeft;
    if (r == static_cast<std::size_t>(-1) || produced == 0 || produced > 2) return 0;
    if (produced == 1) return static_cast<unsigned char>(out[0]);
    return static_cast<std::uint16_t>((static_cast<unsigned char>(out[0]) << 8) | static_cast<unsigned char>(out[1]));
}

} // namespace etiqora
