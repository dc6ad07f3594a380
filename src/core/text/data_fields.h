// Expansion of figure data in the printer's data-field syntax (literals, variables, counters, date,
// time, week code and their modifiers) into the plain text the renderers draw.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace etiqora {

// A local date and time as the computer's clock gives it (month 1..12, day 1..31).
struct LocalDateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The computer's local clock (std::localtime); tests inject a fixed one instead.
LocalDateTime systemLocalTime();

// What the expansion reads of one variable or counter slot. The value is in the printer encoding
// (UTF-8 for the wide form). The expansion copies it and never changes the table.
struct FieldSlot {
    std::string value;
    int length = 0;  // maximum number of characters
    int justify = 0; // 0 None, 1 Left, 2 Center, 3 Right
    char fill = ' ';
};

enum class FieldSlotKind { Variable, Counter };

// Everything the expansion reads from outside the data: the clock, the slots (read whether or not
// they are defined; the number is 0..31 for variables and 0..7 for counters) and the label's formats.
struct FieldSources {
    std::function<LocalDateTime()> clock = systemLocalTime;
    std::function<FieldSlot(FieldSlotKind kind, int number)> slot;
    std::string dateFormat = "DD-MN-Y4";
    std::string timeFormat = "H:M:S";
};

// The text that stands for data that cannot be expanded.
inline constexpr std::string_view ExpansionFailedText = "@@@@";

struct ExpandedBytes {
    std::string text; // "@@@@" when failed
    bool failed = false;
};

struct ExpandedText {
    std::u16string text; // u"@@@@" when failed
    bool failed = false;
};

// Expands data in a single-byte encoding. The data ends at its end or at the first NUL. With
// byteEscapes (PDF417, QR Code, Aztec, Data Matrix) a backslash and two decimal digits inside a literal
// give that single byte.
ExpandedBytes expandFields(std::string_view data, bool byteEscapes, const FieldSources& sources);

// Expands UTF-8 data into UTF-16 (UTF-8 printer code page): the data is decoded first (decodeUtf8 rules,
// so decoding stops at the first invalid sequence), slot values are decoded the same way, and byte
// escapes are never recognised.
ExpandedText expandFieldsWide(std::string_view utf8Data, const FieldSources& sources);

} // namespace etiqora
