// Random data through the data-field expansion, both code-page directions, the East Asian adapter and
// the drawing preparation: none may crash or touch memory out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/arabic_shaping.h"
#include "text/bidi.h"
#include "text/code_pages.h"
#include "text/data_fields.h"
#include "text/east_asian.h"
#include "text/utf8.h"

using namespace etiqora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const int selector = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    // Slots hold pieces of the input, so values with signs, digits and long runs all appear.
    FieldSources sources;
    sources.clock = [selector] {
        return LocalDateTime{1900 + selector * 3, 1 + selector % 12, 1 + selector % 31, selector % 24, 7, 9};
    };
    sources.slot = [bytes](FieldSlotKind kind, int n) {
        const std::size_t start = static_cast<std::size_t>(n * 5 + (kind == FieldSlotKind::Counter ? 3 : 0));
        FieldSlot slot;
        slot.value = std::string(bytes.substr(std::min(start, bytes.size()), 70));
        slot.length = n * 7 % 100;
        slot.justify = n % 5;
        slot.fill = static_cast<char>('0' + n);
        return slot;
    };
    sources.dateFormat = std::string(bytes.substr(0, selector % 12));
    sources.timeFormat = std::string(bytes.substr(bytes.size() / 2, selector % 8));

    (void)expandFields(bytes, selector & 1, sources);
    const ExpandedText wide = expandFieldsWide(bytes, sources);

    const int page = selector % 18 == 16   ? codepage::AsciiAsian
                     : selector % 18 == 17 ? codepage::Utf8
                                           : selector % 18;
    const std::u16string text = bytesToUnicode(page, bytes);
    if (text.size() != bytesToUnicodeLength(page, bytes)) {
        __builtin_trap();
    }
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i] = static_cast<char16_t>(data[1 + 2 * i] | (data[2 + 2 * i] << 8));
    }
    const std::string back = unicodeToBytes(page, units);
    if (back.size() != unicodeToBytesLength(page, units)) {
        __builtin_trap();
    }
    if (decodeUtf8(encodeUtf8(units)) != units.substr(0, units.find(u'\0'))) {
        __builtin_trap();
    }

    const std::u16string visual = prepareForDrawing(units);
    (void)prepareForDrawing(wide.text);
    for (std::size_t i = 0; i < visual.size(); ++i) {
        (void)glyphNumber(visual[i], i > 0 ? visual[i - 1] : 0, i + 1 < visual.size() ? visual[i + 1] : 0);
    }
    for (const char b : bytes.substr(0, 16)) {
        (void)glyphNumberOfByte(page, static_cast<std::uint8_t>(b));
    }

    if (selector < 8) { // iconv is slow; take it on a share of the inputs
        const int eastAsian = eastAsianWindowsCodePage(1 + selector % 4);
        (void)eastAsianToUnicode(eastAsian, bytes);
        (void)unicodeToEastAsian(eastAsian, units.substr(0, 64));
        if (!units.empty()) {
            (void)eastAsianCodeOf(eastAsian, units[0]);
            (void)eastAsianCodeToUnicode(eastAsian, units[0]);
        }
    }
    return 0;
}
