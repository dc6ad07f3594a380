// UTF-8 of 16-bit units: the decoder of label data and the encoder of the UTF-8 printer code page.
#include "text/utf8.h"

namespace etiqora {
namespace {

// Calls emit for every decoded unit until the data ends or turns invalid.
template <typename Emit> void decodeEach(std::string_view bytes, Emit&& emit) {
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    auto cont = [&](std::size_t k) { return k < n && (static_cast<unsigned char>(bytes[k]) & 0xC0) == 0x80; };
    while (i < n) {
        const unsigned b0 = static_cast<unsigned char>(bytes[i]);
        if (b0 == 0) {
            return;
        }
        if (b0 < 0x80) {
            emit(static_cast<char16_t>(b0));
            i += 1;
        } else if ((b0 & 0xE0) == 0xC0) {
            if (!cont(i + 1)) {
                return;
            }
            const unsigned u = ((b0 & 0x1F) << 6) | (static_cast<unsigned char>(bytes[i + 1]) & 0x3F);
            if (u < 0x80) {
                return; // overlong
            }
            emit(static_cast<char16_t>(u));
            i += 2;
        } else if ((b0 & 0xF0) == 0xE0) {
            if (!cont(i + 1) || !cont(i + 2)) {
                return;
            }
            const unsigned u = ((b0 & 0x0F) << 12) |
                               ((static_cast<unsigned char>(bytes[i + 1]) & 0x3F) << 6) |
                               (static_cast<unsigned char>(bytes[i + 2]) & 0x3F);
            if (u < 0x800) {
                return; // overlong
            }
            emit(static_cast<char16_t>(u));
            i += 3;
        } else {
            return; // continuation byte without a lead, or a four-byte or longer sequence
        }
    }
}

template <typename Emit> void encodeEach(std::u16string_view text, Emit&& emit) {
    for (const char16_t c : text) {
        if (c < 0x80) {
            emit(static_cast<char>(c));
        } else if (c < 0x800) {
            emit(static_cast<char>(0xC0 | (c >> 6)));
            emit(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            emit(static_cast<char>(0xE0 | (c >> 12)));
            emit(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            emit(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
}

} // namespace

std::u16string decodeUtf8(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    decodeEach(bytes, [&](char16_t c) { out.push_back(c); });
    return out;
}

std::size_t decodeUtf8Length(std::string_view bytes) {
    std::size_t n = 0;
    decodeEach(bytes, [&](char16_t) { ++n; });
    return n;
}

std::string encodeUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    encodeEach(text, [&](char b) { out.push_back(b); });
    return out;
}

std::size_t encodeUtf8Length(std::u16string_view text) {
    std::size_t n = 0;
    encodeEach(text, [&](char) { ++n; });
    return n;
}

} // namespace etiqora
