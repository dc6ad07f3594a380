// PDF417 data compaction: text (with its four sub-modes), byte and numeric, and the automatic switching.
#include "symbols/pdf417/pdf417_compaction.h"

#include <algorithm>
#include <array>

namespace etiqora {
namespace {

enum class SubMode : std::uint8_t { Alpha, Lower, Mixed, Punct };

// Sub-mode switch values (ISO/IEC 15438, 5.4.2.3 and table 2).
constexpr std::uint8_t LatchLower = 27, ShiftAlpha = 27, LatchMixed = 28, LatchAlpha = 28, ShiftPunct = 29;
constexpr std::uint8_t LatchPunct = 25, LatchAlphaFromPunct = 29, Space = 26;
constexpr std::uint8_t Absent = 0xff;

struct SubModeTables {
    std::array<std::uint8_t, 128> mixed{};
    std::array<std::uint8_t, 128> punct{};
};

// The Mixed and Punctuation values of every ASCII byte, Absent where the byte is not in that sub-mode.
constexpr SubModeTables makeSubModeTables() {
    SubModeTables t;
    t.mixed.fill(Absent);
    t.punct.fill(Absent);
    constexpr char mixed[] = "0123456789&\r\t,:#-.$/+%*=^";
    constexpr char punct[] = ";<>@[\\]_`~!\r\t,:\n-.$/\"|*()?{}'";
    for (int i = 0; i < 25; ++i)
        t.mixed[static_cast<unsigned char>(mixed[i])] = static_cast<std::uint8_t>(i);
    for (int i = 0; i < 29; ++i)
        t.punct[static_cast<unsigned char>(punct[i])] = static_cast<std::uint8_t>(i);
    return t;
}
constexpr SubModeTables Tables = makeSubModeTables();

constexpr bool isUpper(unsigned char c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool isLower(unsigned char c) {
    return c >= 'a' && c <= 'z';
}
constexpr bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
// Callers only pass text-compactible bytes, all below 128.
constexpr bool inMixed(unsigned char c) {
    return Tables.mixed[c] != Absent;
}
constexpr bool inPunct(unsigned char c) {
    return Tables.punct[c] != Absent;
}

// Text compaction of the runs the walker hands over. The sub-mode survives a byte shift (913): the
// reader resumes in the sub-mode that was in effect before the shift (ISO/IEC 15438, 5.4.2.4).
class TextEncoder {
public:
    explicit TextEncoder(std::vector<std::uint16_t>& out) : out_(out) {}

    // After a mode latch to text (900) or at the start of the symbol the reader is in Alpha.
    void resetToAlpha() { mode_ = SubMode::Alpha; }

    void encodeRun(std::string_view run) {
        for (std::size_t k = 0; k < run.size(); ++k)
            encodeChar(run, k);
        if (havePending_) {
            // Pad the odd value: 29 is a punctuation shift that the next codeword (a shift, latch or
            // padding) swallows, except in Punctuation where it latches back to Alpha.
            push(ShiftPunct);
            if (mode_ == SubMode::Punct) mode_ = SubMode::Alpha;
        }
    }

private:
    void push(std::uint8_t v) {
        if (havePending_) {
            out_.push_back(static_cast<std::uint16_t>(30 * pending_ + v));
            havePending_ = false;
        } else {
            pending_ = v;
            havePending_ = true;
        }
    }

    static bool nextTwo(std::string_view run, std::size_t k, bool (*test)(unsigned char)) {
        return k + 2 < run.size() && test(static_cast<unsigned char>(run[k + 1])) &&
               test(static_cast<unsigned char>(run[k + 2]));
    }

    static std::uint8_t alphaValue(unsigned char c) {
        return c == ' ' ? Space : static_cast<std::uint8_t>(c - 'A');
    }
    static std::uint8_t lowerValue(unsigned char c) {
        return c == ' ' ? Space : static_cast<std::uint8_t>(c - 'a');
    }
    static std::uint8_t mixedValue(unsigned char c) { return c == ' ' ? Space : Tables.mixed[c]; }

    // A punctuation character outside Punctuation: latch when two more follow, else shift for one.
    void punctFrom(std::string_view run, std::size_t k, unsigned char c, bool fromMixed) {
        if (nextTwo(run, k, inPunct)) {
            if (!fromMixed) push(LatchMixed);
            push(LatchPunct);
            mode_ = SubMode::Punct;
        } else {
            push(ShiftPunct);
        }
        push(Tables.punct[c]);
    }

    void encodeChar(std::string_view run, std::size_t k) {
        const auto c = static_cast<unsigned char>(run[k]);
        switch (mode_) {
        case SubMode::Punct:
            if (inPunct(c)) {
                push(Tables.punct[c]);
                return;
            }
            push(LatchAlphaFromPunct);
            mode_ = SubMode::Alpha;
            [[fallthrough]];
        case SubMode::Alpha:
            if (isUpper(c) || c == ' ') {
                push(alphaValue(c));
            } else if (isLower(c)) {
                push(LatchLower);
                mode_ = SubMode::Lower;
                push(lowerValue(c));
            } else if (inMixed(c)) {
                push(LatchMixed);
                mode_ = SubMode::Mixed;
                push(mixedValue(c));
            } else {
                punctFrom(run, k, c, false);
            }
            return;
        case SubMode::Lower:
            if (isLower(c) || c == ' ') {
                push(lowerValue(c));
            } else if (isUpper(c)) {
                if (nextTwo(run, k, isUpper)) {
                    push(LatchMixed); // 28 then 28: through Mixed to Alpha
                    push(LatchAlpha);
                    mode_ = SubMode::Alpha;
                } else {
                    push(ShiftAlpha);
                }
                push(alphaValue(c));
            } else if (inMixed(c)) {
                push(LatchMixed);
                mode_ = SubMode::Mixed;
                push(mixedValue(c));
            } else {
                punctFrom(run, k, c, false);
            }
            return;
        case SubMode::Mixed:
            if (inMixed(c) || c == ' ') {
                push(mixedValue(c));
            } else if (isLower(c)) {
                push(LatchLower);
                mode_ = SubMode::Lower;
                push(lowerValue(c));
            } else if (isUpper(c)) {
                push(LatchAlpha);
                mode_ = SubMode::Alpha;
                push(alphaValue(c));
            } else {
                punctFrom(run, k, c, true);
            }
            return;
        }
    }

    std::vector<std::uint16_t>& out_;
    SubMode mode_ = SubMode::Alpha;
    std::uint8_t pending_ = 0;
    bool havePending_ = false;
};

// Length of the run of bytes from `i` that satisfy `test`, counted no further than `cap`.
template <typename Test>
std::size_t runLength(std::string_view data, std::size_t i, std::size_t cap, Test test) {
    std::size_t n = 0;
    while (i + n < data.size() && n < cap && test(static_cast<unsigned char>(data[i + n])))
        ++n;
    return n;
}

constexpr bool notText(unsigned char c) {
    return !isPdf417Text(c);
}

} // namespace

void appendPdf417Bytes(std::string_view bytes, std::vector<std::uint16_t>& out) {
    out.push_back(bytes.size() % 6 == 0 ? Pdf417ByteLatch6 : Pdf417ByteLatch);
    std::size_t i = 0;
    // Six bytes are a base-256 number that five base-900 codewords hold (ISO/IEC 15438, 5.4.3).
    for (; i + 6 <= bytes.size(); i += 6) {
        std::uint64_t v = 0;
        for (std::size_t j = 0; j < 6; ++j)
            v = (v << 8) | static_cast<unsigned char>(bytes[i + j]);
        std::uint16_t group[5];
        for (int j = 4; j >= 0; --j) {
            group[j] = static_cast<std::uint16_t>(v % 900);
            v /= 900;
        }
        out.insert(out.end(), group, group + 5);
    }
    for (; i < bytes.size(); ++i)
        out.push_back(static_cast<unsigned char>(bytes[i]));
}

void appendPdf417Numeric(std::string_view digits, std::vector<std::uint16_t>& out) {
    out.push_back(Pdf417NumericLatch);
    // Each group of up to 44 digits, with a leading 1, is one base-900 number of at most 15 codewords
    // (ISO/IEC 15438, 5.4.4). It is built in base 900 directly, three digits at a time.
    for (std::size_t start = 0; start < digits.size(); start += 44) {
        const std::size_t end = std::min(digits.size(), start + 44);
        std::array<std::uint32_t, 16> limbs{}; // least significant first
        int used = 1;
        limbs[0] = 1;
        std::size_t i = start;
        while (i < end) {
            std::uint32_t mul = 1, add = 0;
            for (int n = 0; n < 3 && i < end; ++n, ++i) {
                mul *= 10;
                add = add * 10 + static_cast<std::uint32_t>(digits[i] - '0');
            }
            std::uint32_t carry = add;
            for (int j = 0; j < used; ++j) {
                const std::uint32_t v = limbs[j] * mul + carry;
                limbs[j] = v % 900;
                carry = v / 900;
            }
            while (carry != 0) {
                limbs[used++] = carry % 900;
                carry /= 900;
            }
        }
        for (int j = used - 1; j >= 0; --j)
            out.push_back(static_cast<std::uint16_t>(limbs[j]));
    }
}

void compactPdf417(std::string_view data, Pdf417Compaction compaction, std::vector<std::uint16_t>& out) {
    if (compaction == Pdf417Compaction::Binary) {
        if (!data.empty()) appendPdf417Bytes(data, out);
        return;
    }
    enum class State { Text, Numeric, Byte };
    State state = State::Text; // a symbol starts in text compaction, Alpha, without a latch
    TextEncoder text(out);
    std::size_t runStart = 0;
    std::size_t i = 0;
    const std::size_t n = data.size();
    while (i < n) {
        switch (state) {
        case State::Text: {
            if (runLength(data, i, 10, isDigit) >= 10) {
                text.encodeRun(data.substr(runStart, i - runStart));
                state = State::Numeric;
                break;
            }
            const std::size_t others = runLength(data, i, 2, notText);
            if (others == 1) {
                text.encodeRun(data.substr(runStart, i - runStart));
                out.push_back(Pdf417ByteShift);
                out.push_back(static_cast<unsigned char>(data[i]));
                runStart = ++i;
            } else if (others >= 2) {
                text.encodeRun(data.substr(runStart, i - runStart));
                state = State::Byte;
                runStart = i;
            } else {
                ++i;
            }
            break;
        }
        case State::Numeric: {
            const std::size_t digits = runLength(data, i, n, isDigit);
            appendPdf417Numeric(data.substr(i, digits), out);
            i += digits;
            runStart = i;
            if (i < n) {
                if (runLength(data, i, 2, isPdf417Text) < 2) {
                    state = State::Byte;
                } else {
                    out.push_back(Pdf417TextLatch);
                    text.resetToAlpha();
                    state = State::Text;
                }
            }
            break;
        }
        case State::Byte:
            if (runLength(data, i, 4, isDigit) >= 4) {
                appendPdf417Bytes(data.substr(runStart, i - runStart), out);
                state = State::Numeric;
            } else if (runLength(data, i, 4, isPdf417Text) >= 4) {
                appendPdf417Bytes(data.substr(runStart, i - runStart), out);
                out.push_back(Pdf417TextLatch);
                text.resetToAlpha();
                state = State::Text;
                runStart = i;
            } else {
                ++i;
            }
            break;
        }
    }
    if (state == State::Text)
        text.encodeRun(data.substr(runStart, n - runStart));
    else if (state == State::Byte)
        appendPdf417Bytes(data.substr(runStart, n - runStart), out);
}

} // namespace etiqora
