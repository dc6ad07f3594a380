// East Asian Windows code pages through iconv: one conversion descriptor per call, so it is re-entrant.
#include "text/east_asian.h"

#include <cerrno>
#include <iconv.h>

#include <array>

namespace etiqora {
namespace {

// glibc knows the Windows pages as CP932..CP950; the older names are tried when a library lacks them.
std::array<const char*, 2> iconvNames(int windowsCodePage) {
    switch (windowsCodePage) {
    case 932:
        return {"CP932", "SHIFT_JIS"};
    case 936:
        return {"CP936", "GBK"};
    case 949:
        return {"CP949", "UHC"};
    case 950:
        return {"CP950", "BIG5"};
    default:
        return {nullptr, nullptr};
    }
}

// Owns one iconv descriptor.
class Converter {
public:
    Converter(int windowsCodePage, bool toUnicode) {
        for (const char* name : iconvNames(windowsCodePage)) {
            if (name == nullptr) {
                break;
            }
            cd_ = toUnicode ? iconv_open("UTF-16LE", name) : iconv_open(name, "UTF-16LE");
            if (cd_ != invalid()) {
                break;
            }
        }
    }
    ~Converter() {
        if (cd_ != invalid()) {
            iconv_close(cd_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != invalid(); }

    // Converts as much as it can; returns false at an invalid or incomplete sequence, with `in`
    // pointing at it. Output is appended.
    bool convert(const char*& in, std::size_t& inLeft, std::string& out) {
        char buffer[256];
        while (inLeft > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t r = iconv(cd_, const_cast<char**>(&in), &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            if (r == static_cast<std::size_t>(-1)) {
                if (errno == E2BIG) {
                    continue;
                }
                iconv(cd_, nullptr, nullptr, nullptr, nullptr); // reset the shift state
                return false;
            }
        }
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        iconv(cd_, nullptr, nullptr, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        return true;
    }

private:
    static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }
    iconv_t cd_ = invalid();
};

std::u16string fromUtf16le(const std::string& bytes) {
    std::u16string out(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                       (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    }
    return out;
}

std::string toUtf16le(std::u16string_view text) {
    std::string out(text.size() * 2, '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        out[2 * i] = static_cast<char>(text[i] & 0xFF);
        out[2 * i + 1] = static_cast<char>(text[i] >> 8);
    }
    return out;
}

} // namespace

int eastAsianWindowsCodePage(int eastAsianFont) {
    switch (eastAsianFont) {
    case 1:
        return 936;
    case 2:
        return 950;
    case 3:
        return 932;
    case 4:
        return 949;
    default:
        return 0;
    }
}

bool eastAsianAvailable(int windowsCodePage) {
    return Converter(windowsCodePage, true).ok() && Converter(windowsCodePage, false).ok();
}

std::u16string eastAsianToUnicode(int windowsCodePage, std::string_view bytes) {
    Converter conv(windowsCodePage, true);
    if (!conv.ok()) {
        return {};
    }
    std::string utf16;
    const char* in = bytes.data();
    std::size_t left = bytes.size();
    while (!conv.convert(in, left, utf16)) {
        utf16 += "\xFD\xFF"; // U+FFFD for the byte that does not start a valid code
        ++in;
        --left;
    }
    return fromUtf16le(utf16);
}

std::string unicodeToEastAsian(int windowsCodePage, std::u16string_view text) {
    Converter conv(windowsCodePage, false);
    if (!conv.ok()) {
        return {};
    }
    const std::string utf16 = toUtf16le(text);
    std::string out;
    const char* in = utf16.data();
    std::size_t left = utf16.size();
    while (!conv.convert(in, left, out)) {
        out += '?'; // a character without a code, or a lone surrogate
        const std::size_t skip = left >= 2 ? 2 : left;
        in += skip;
        left -= skip;
    }
    return out;
}

std::uint16_t eastAsianCodeOf(int windowsCodePage, char16_t c) {
    Converter conv(windowsCodePage, false);
    if (!conv.ok()) {
        return 0;
    }
    const std::string utf16 = toUtf16le(std::u16string_view(&c, 1));
    std::string out;
    const char* in = utf16.data();
    std::size_t left = utf16.size();
    if (!conv.convert(in, left, out) || out.empty() || out.size() > 2) {
        return 0;
    }
    if (out.size() == 1) {
        return static_cast<unsigned char>(out[0]);
    }
    return static_cast<std::uint16_t>((static_cast<unsigned char>(out[0]) << 8) |
                                      static_cast<unsigned char>(out[1]));
}

std::u16string eastAsianCodeToUnicode(int windowsCodePage, std::uint16_t code) {
    Converter conv(windowsCodePage, true);
    if (!conv.ok()) {
        return {};
    }
    std::string bytes;
    if (code > 0xFF) {
        bytes.push_back(static_cast<char>(code >> 8));
    }
    bytes.push_back(static_cast<char>(code & 0xFF));
    std::string utf16;
    const char* in = bytes.data();
    std::size_t left = bytes.size();
    if (!conv.convert(in, left, utf16)) {
        return {};
    }
    return fromUtf16le(utf16);
}

} // namespace etiqora
