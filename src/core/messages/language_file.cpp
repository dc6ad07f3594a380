// Language files: decoding by byte-order mark, the line format with its limits, and the writer.
#include "messages/language_file.h"

#include <string>

namespace etiqora {

namespace {

// UTF-8 into 16-bit units; a broken sequence becomes U+FFFD and reading goes on after its first byte.
std::u16string decodeUtf8Text(std::string_view b) {
    std::u16string out;
    out.reserve(b.size());
    std::size_t i = 0;
    auto cont = [&](std::size_t k) {
        return i + k < b.size() && (static_cast<unsigned char>(b[i + k]) & 0xC0) == 0x80;
    };
    while (i < b.size()) {
        const unsigned char c = static_cast<unsigned char>(b[i]);
        char32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if (c >= 0xC2 && c < 0xE0 && cont(1)) {
            cp = ((c & 0x1Fu) << 6) | (b[i + 1] & 0x3Fu);
            len = 2;
        } else if (c >= 0xE0 && c < 0xF0 && cont(1) && cont(2)) {
            cp = ((c & 0x0Fu) << 12) | ((b[i + 1] & 0x3Fu) << 6) | (b[i + 2] & 0x3Fu);
            len = 3;
            if (cp < 0x800) cp = 0xFFFD;
        } else if (c >= 0xF0 && c < 0xF5 && cont(1) && cont(2) && cont(3)) {
            cp = ((c & 0x07u) << 18) | ((b[i + 1] & 0x3Fu) << 12) | ((b[i + 2] & 0x3Fu) << 6) |
                 (b[i + 3] & 0x3Fu);
            len = 4;
            if (cp < 0x10000 || cp > 0x10FFFF) cp = 0xFFFD;
        }
        if (cp >= 0x10000) {
            out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

// Pairs of bytes into units; an odd last byte is dropped.
std::u16string decodeUtf16(std::string_view b, bool bigEndian) {
    std::u16string out;
    out.reserve(b.size() / 2);
    for (std::size_t i = 0; i + 1 < b.size(); i += 2) {
        const unsigned lo = static_cast<unsigned char>(b[i + (bigEndian ? 1 : 0)]);
        const unsigned hi = static_cast<unsigned char>(b[i + (bigEndian ? 0 : 1)]);
        out.push_back(static_cast<char16_t>(lo | (hi << 8)));
    }
    return out;
}

std::optional<std::u16string> decodeByMark(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) return decodeUtf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return decodeUtf16(bytes.substr(2), true);
    if (bytes.starts_with("\xEF\xBB\xBF")) return decodeUtf8Text(bytes.substr(3));
    return std::nullopt;
}

std::vector<std::u16string> splitLines(std::u16string_view text) {
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::u16string ascii(std::string_view s) {
    return std::u16string(s.begin(), s.end());
}

void appendUtf16Le(std::string& out, std::u16string_view text) {
    for (char16_t u : text) {
        out.push_back(static_cast<char>(u & 0xFF));
        out.push_back(static_cast<char>(u >> 8));
    }
}

} // namespace

std::optional<std::vector<std::u16string>> decodeLanguageText(std::string_view bytes) {
    std::optional<std::u16string> text = decodeByMark(bytes);
    if (!text) return std::nullopt;
    return splitLines(*text);
}

std::optional<std::u16string> languageDisplayName(std::string_view bytes) {
    // Only the first line is needed: decode no more than its limit allows.
    const std::optional<std::u16string> text = decodeByMark(bytes.substr(0, LanguageHeaderBytes));
    if (!text) return std::nullopt;
    std::u16string_view first(*text);
    first = first.substr(0, first.find_first_of(u"\r\n"));
    first = first.substr(0, LanguageFirstLineLimit);
    const std::size_t at = first.find(u"LANG,");
    if (at == std::u16string_view::npos) return std::nullopt;
    return trimBlanks(first.substr(at + 5));
}

std::optional<LanguageLine> parseLanguageLine(std::u16string_view line) {
    if (line.starts_with(u'!')) return std::nullopt;
    std::size_t commas[3];
    std::size_t from = 0;
    for (std::size_t& c : commas) {
        c = line.find(u',', from);
        if (c == std::u16string_view::npos) return std::nullopt;
        from = c + 1;
    }
    LanguageLine out{std::u16string(line.substr(0, commas[0])),
                     std::u16string(line.substr(commas[0] + 1, commas[1] - commas[0] - 1)),
                     std::u16string(line.substr(commas[1] + 1, commas[2] - commas[1] - 1)),
                     std::u16string(line.substr(commas[2] + 1))};
    if (out.kind.size() >= LanguageKindLimit || out.form.size() >= LanguageNameLimit ||
        out.control.size() >= LanguageNameLimit || out.text.size() > LanguageTextLimit)
        return std::nullopt;
    return out;
}

std::vector<LanguageLine> readLanguageLines(std::string_view bytes) {
    std::vector<LanguageLine> out;
    const auto lines = decodeLanguageText(bytes);
    if (!lines) return out;
    for (const std::u16string& l : *lines)
        if (auto parsed = parseLanguageLine(l)) out.push_back(std::move(*parsed));
    return out;
}

std::vector<std::u16string> splitComboItems(std::u16string_view text) {
    std::vector<std::u16string> items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(u'^', start);
        items.emplace_back(text.substr(start, at == std::u16string_view::npos ? text.npos : at - start));
        if (at == std::u16string_view::npos) return items;
        start = at + 1;
    }
}

std::u16string joinComboItems(const std::vector<std::u16string>& items) {
    std::u16string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out.push_back(u'^');
        out += items[i];
    }
    return out;
}

std::u16string trimBlanks(std::u16string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] <= u' ')
        ++b;
    while (e > b && text[e - 1] <= u' ')
        --e;
    return std::u16string(text.substr(b, e - b));
}

std::u16string formatLanguageLine(const LanguageLine& line) {
    std::u16string text = line.text;
    for (char16_t& u : text)
        if (u == u'\r' || u == u'\n') u = u' ';
    return line.kind + u',' + line.form + u',' + line.control + u',' + text;
}

std::string encodeLanguageFile(std::u16string_view displayName, const std::vector<LanguageLine>& lines) {
    std::string out = "\xFF\xFE";
    auto put = [&](std::u16string_view l) {
        appendUtf16Le(out, l);
        appendUtf16Le(out, u"\r\n");
    };
    put(u"LANG," + std::u16string(displayName));
    for (const LanguageLine& l : lines)
        put(formatLanguageLine(l));
    put(ascii("! Total " + std::to_string(lines.size()) + " controls"));
    return out;
}

} // namespace etiqora
