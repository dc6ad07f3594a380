// The data-field grammar: literals, variable and counter fields with terms, justification and
// modifiers, date, time and week items. One template serves the byte and the 16-bit forms.
#include "text/data_fields.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "text/field_dates.h"
#include "text/utf8.h"

namespace etiqora {
namespace {

constexpr int MaxSignedNumber = 32767;
constexpr int MaxTerm = 10000;
constexpr int MaxDayOffset = 3600;
constexpr int VariableCount = 32;
constexpr int CounterCount = 8;

template <typename Ch> bool isDigit(Ch c) {
    return c >= Ch('0') && c <= Ch('9');
}

// The leading decimal number of a value (blanks, a sign, digits, as atoi reads it); 0 without digits.
template <typename Ch> std::int64_t numericValue(std::basic_string_view<Ch> text) {
    std::size_t k = 0;
    while (k < text.size() && (text[k] == Ch(' ') || text[k] == Ch('\t'))) {
        ++k;
    }
    bool negative = false;
    if (k < text.size() && (text[k] == Ch('+') || text[k] == Ch('-'))) {
        negative = text[k] == Ch('-');
        ++k;
    }
    std::int64_t v = 0;
    for (; k < text.size() && isDigit(text[k]); ++k) {
        if (v < 100'000'000'000'000'000) { // saturate long digit runs instead of overflowing
            v = v * 10 + (text[k] - Ch('0'));
        }
    }
    return negative ? -v : v;
}

template <typename Ch> std::basic_string<Ch> widen(std::string_view s) {
    std::basic_string<Ch> out;
    out.reserve(s.size());
    for (const char c : s) {
        out.push_back(static_cast<Ch>(static_cast<unsigned char>(c)));
    }
    return out;
}

template <typename Ch> class Expander {
public:
    using Str = std::basic_string<Ch>;
    using View = std::basic_string_view<Ch>;

    Expander(View data, bool byteEscapes, const FieldSources& sources)
        : data_(data), byteEscapes_(byteEscapes), sources_(sources) {}

    // Appends the whole expansion to out; false on the first error.
    bool run(Str& out) {
        while (true) {
            const Ch c = at(pos_);
            if (c == Ch(0)) {
                return true;
            }
            bool ok = false;
            if (c == Ch('"')) {
                ok = literal(out);
            } else if (c == Ch('V') || c == Ch('C')) {
                ok = slotField(out);
            } else if (c == Ch('T')) {
                ok = clockField(out);
            }
            if (!ok) {
                return false;
            }
        }
    }

private:
    Ch at(std::size_t k) const { return k < data_.size() ? data_[k] : Ch(0); }

    // A run of digits at pos_ (possibly empty), capped at 32767.
    int number() {
        int v = 0;
        while (isDigit(at(pos_))) {
            v = std::min(MaxSignedNumber, v * 10 + static_cast<int>(at(pos_) - Ch('0')));
            ++pos_;
        }
        return v;
    }

    bool literal(Str& out) {
        ++pos_; // opening quote
        while (true) {
            const Ch c = at(pos_);
            if (c == Ch(0)) {
                return false; // no closing quote
            }
            if (c == Ch('"')) {
                ++pos_;
                return true;
            }
            if (c == Ch('\\')) {
                const Ch next = at(pos_ + 1);
                if (next == Ch(0)) {
                    return false;
                }
                if (byteEscapes_ && isDigit(next) && isDigit(at(pos_ + 2))) {
                    out.push_back(static_cast<Ch>((next - Ch('0')) * 10 + (at(pos_ + 2) - Ch('0'))));
                    pos_ += 3;
                    continue;
                }
                out.push_back(next);
                pos_ += 2;
                continue;
            }
            out.push_back(c);
            ++pos_;
        }
    }

    // A slot reference "V" or "C" with its number at pos_; nullopt when malformed or out of range.
    std::optional<FieldSlot> slotReference() {
        const bool counter = at(pos_) == Ch('C');
        if (!isDigit(at(pos_ + 1))) {
            return std::nullopt;
        }
        ++pos_;
        const int n = number();
        if (n >= (counter ? CounterCount : VariableCount) || !sources_.slot) {
            return std::nullopt;
        }
        return sources_.slot(counter ? FieldSlotKind::Counter : FieldSlotKind::Variable, n);
    }

    Str slotText(const FieldSlot& slot) const {
        const std::string_view raw(slot.value.c_str()); // the value ends at its NUL
        if constexpr (sizeof(Ch) == 1) {
            return Str(raw);
        } else {
            return decodeUtf8(raw);
        }
    }

    bool slotField(Str& out) {
        const std::optional<FieldSlot> slot = slotReference();
        if (!slot) {
            return false;
        }
        Str text = slotText(*slot);
        if (at(pos_) == Ch('+') || at(pos_) == Ch('-')) {
            const bool minus = at(pos_) == Ch('-');
            ++pos_;
            std::int64_t term = 0;
            if (at(pos_) == Ch('V') || at(pos_) == Ch('C')) {
                const std::optional<FieldSlot> other = slotReference();
                if (!other) {
                    return false;
                }
                const Str otherText = slotText(*other);
                term = numericValue(View(otherText));
            } else if (isDigit(at(pos_))) {
                term = number();
                if (term > MaxTerm) {
                    return false;
                }
            } else {
                return false;
            }
            const std::int64_t sum = numericValue(View(text)) + (minus ? -term : term);
            text = widen<Ch>(std::to_string(sum));
        }
        const std::size_t width = static_cast<std::size_t>(std::max(0, slot->length));
        if (text.size() > width) {
            text.resize(width);
        }
        if (slot->justify >= 1 && slot->justify <= 3 && text.size() < width) {
            const Ch fill = static_cast<Ch>(static_cast<unsigned char>(slot->fill));
            const std::size_t room = width - text.size();
            const std::size_t before = slot->justify == 1 ? 0 : slot->justify == 2 ? room / 2 : room;
            text = Str(before, fill) + text + Str(room - before, fill);
        }
        if (!modifiers(text)) {
            return false;
        }
        out += text;
        return true;
    }

    // An optional day offset of TD and TW: "+" or "-" with digits or with a variable reference.
    bool dayOffset(long& offset) {
        offset = 0;
        if (at(pos_) != Ch('+') && at(pos_) != Ch('-')) {
            return true;
        }
        const bool minus = at(pos_) == Ch('-');
        ++pos_;
        std::int64_t v = 0;
        if (at(pos_) == Ch('V')) {
            const std::optional<FieldSlot> slot = slotReference();
            if (!slot) {
                return false;
            }
            const Str text = slotText(*slot);
            v = numericValue(View(text));
        } else if (isDigit(at(pos_))) {
            v = number();
        } else {
            return false;
        }
        if (minus) {
            v = -v;
        }
        if (v < -MaxDayOffset || v > MaxDayOffset) {
            return false;
        }
        offset = static_cast<long>(v);
        return true;
    }

    bool clockField(Str& out) {
        const Ch kind = at(pos_ + 1);
        pos_ += 2;
        const LocalDateTime now = sources_.clock ? sources_.clock() : systemLocalTime();
        std::string text;
        if (kind == Ch('T') || kind == Ch('t')) {
            text = formatFieldTime(now, std::string_view(sources_.timeFormat.c_str()));
        } else if (kind == Ch('D') || kind == Ch('d') || kind == Ch('W') || kind == Ch('w')) {
            long offset = 0;
            if (!dayOffset(offset)) {
                return false;
            }
            LocalDateTime date = dateOfDayNumber(dayNumber(now.year, now.month, now.day) + offset);
            date.hour = now.hour;
            date.minute = now.minute;
            date.second = now.second;
            text = kind == Ch('D') || kind == Ch('d')
                       ? formatFieldDate(date, std::string_view(sources_.dateFormat.c_str()))
                       : formatWeekCode(date);
        } else {
            return false;
        }
        Str field = widen<Ch>(text);
        if (!modifiers(field)) {
            return false;
        }
        out += field;
        return true;
    }

    bool modifiers(Str& text) {
        while (true) {
            const Ch c = at(pos_);
            if (c == Ch(0) || c == Ch('"') || c == Ch('C') || c == Ch('T') || c == Ch('V')) {
                return true;
            }
            ++pos_;
            if (c == Ch('#')) {
                const std::size_t zeros = std::min(text.find_first_not_of(Ch('0')), text.size());
                text.erase(0, zeros);
                if (text.empty() || text.front() == Ch('.')) {
                    text.insert(text.begin(), Ch('0'));
                }
            } else if (c == Ch('<') || c == Ch('>')) {
                Ch strip = at(pos_);
                if (strip == Ch(0)) {
                    strip = Ch(' '); // at the very end of the data: blanks
                } else {
                    ++pos_;
                }
                if (c == Ch('<')) {
                    text.erase(0, std::min(text.find_first_not_of(strip), text.size()));
                } else {
                    const std::size_t last = text.find_last_not_of(strip);
                    text.erase(last == Str::npos ? 0 : last + 1);
                }
            } else if (c == Ch('L')) {
                text.resize(std::min<std::size_t>(text.size(), static_cast<std::size_t>(number())));
            } else if (c == Ch('R')) {
                const std::size_t keep =
                    std::min<std::size_t>(text.size(), static_cast<std::size_t>(number()));
                text.erase(0, text.size() - keep);
            } else if (c == Ch('M')) {
                const std::size_t start = static_cast<std::size_t>(std::max(1, number()));
                if (at(pos_) != Ch('.')) {
                    return false;
                }
                ++pos_;
                const std::size_t count = static_cast<std::size_t>(std::max(1, number()));
                text = start < text.size() ? text.substr(start - 1, count) : Str();
            } else if (c == Ch('X')) {
                const Ch from = at(pos_);
                const Ch to = at(pos_ + 1);
                if (from == Ch(0) || to == Ch(0)) {
                    return false;
                }
                pos_ += 2;
                std::replace(text.begin(), text.end(), from, to);
            } else {
                return false;
            }
        }
    }

    View data_;
    bool byteEscapes_;
    const FieldSources& sources_;
    std::size_t pos_ = 0;
};

} // namespace

ExpandedBytes expandFields(std::string_view data, bool byteEscapes, const FieldSources& sources) {
    data = data.substr(0, std::min(data.find('\0'), data.size()));
    ExpandedBytes result;
    result.text.reserve(data.size() * 2);
    if (!Expander<char>(data, byteEscapes, sources).run(result.text)) {
        result.text = ExpansionFailedText;
        result.failed = true;
    }
    return result;
}

ExpandedText expandFieldsWide(std::string_view utf8Data, const FieldSources& sources) {
    const std::u16string data = decodeUtf8(utf8Data);
    ExpandedText result;
    result.text.reserve(data.size() * 2);
    if (!Expander<char16_t>(data, false, sources).run(result.text)) {
        result.text = u"@@@@";
        result.failed = true;
    }
    return result;
}

} // namespace etiqora
