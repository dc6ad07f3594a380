// GS1-128: the program's own symbol values with FNC1 and the application-identifier text line.
#include <optional>

#include "symbols/linear/code128.h"
#include "symbols/linear/encoders.h"

namespace etiqora::linear {

namespace {

constexpr char GroupSeparator = 29;
constexpr int MaxGs1Length = 48;
constexpr int Variable = -1;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool digitsAt(std::string_view s, std::size_t i, std::size_t n) {
    if (i + n > s.size()) return false;
    for (std::size_t k = i; k < i + n; ++k)
        if (!isDigit(s[k])) return false;
    return true;
}

struct AiShape {
    int aiLength;    // 2, 3 or 4 digits
    int fieldLength; // digits of a fixed field, or Variable
};

// Lengths of the application identifier starting at `ai` (its first digits known to be digits) and of
// its field, chosen by the first two digits (GS1 General Specifications, section 3).
AiShape aiShape(std::string_view s, std::size_t ai) {
    int first = (s[ai] - '0') * 10 + (s[ai + 1] - '0');
    auto fourDigit = [&]() {
        if (!digitsAt(s, ai, 4)) return AiShape{4, Variable};
        int code = first * 100 + (s[ai + 2] - '0') * 10 + (s[ai + 3] - '0');
        switch (code) {
        case 8001: return AiShape{4, 14};
        case 8005: return AiShape{4, 6};
        case 8100: return AiShape{4, 6};
        case 8101: return AiShape{4, 10};
        case 8102: return AiShape{4, 2};
        default: return AiShape{4, Variable};
        }
    };
    switch (first) {
    case 0: return {2, 18};
    case 1:
    case 2: return {2, 14};
    case 11:
    case 13:
    case 15:
    case 17: return {2, 6};
    case 20: return {2, 2};
    case 23:
        // The withdrawn AI 23n carried 2n + 1 digits.
        if (ai + 2 < s.size() && isDigit(s[ai + 2])) return {3, 2 * (s[ai + 2] - '0') + 1};
        return {3, Variable};
    case 24:
    case 25:
    case 42: return {3, Variable};
    case 31:
    case 32:
    case 33:
    case 34:
    case 35:
    case 36: return {4, 6};
    case 41: return {3, 13};
    case 80:
    case 81: return fourDigit();
    default: return {2, Variable};
    }
}

// The data with each application identifier between `open` and `close` ("(AI)field(AI)field..." for
// the human-readable text, "[AI]field..." for libzint), or nullopt when it is not a valid AI string.
std::optional<std::string> aiText(std::string_view s, char open = '(', char close = ')') {
    std::string text;
    std::size_t i = 0;
    while (i < s.size()) {
        if (!digitsAt(s, i, 2)) return std::nullopt;
        AiShape shape = aiShape(s, i);
        if (!digitsAt(s, i, static_cast<std::size_t>(shape.aiLength))) return std::nullopt;
        text += open;
        text.append(s.substr(i, static_cast<std::size_t>(shape.aiLength)));
        text += close;
        i += static_cast<std::size_t>(shape.aiLength);
        if (shape.fieldLength == Variable) {
            while (i < s.size() && s[i] != GroupSeparator) text += s[i++];
            if (i < s.size()) ++i; // the separator ends the field and is not shown
        } else {
            for (int n = 0; n < shape.fieldLength && i < s.size(); ++n, ++i) {
                if (!isDigit(s[i])) return std::nullopt;
                text += s[i];
            }
        }
    }
    return text;
}

std::vector<int> gs1Values(std::string_view s) {
    bool setC = digitsAt(s, 0, 4);
    std::vector<int> values{setC ? code128::StartC : code128::StartB, code128::Fnc1};
    std::size_t i = 0;
    while (i < s.size()) {
        if (setC) {
            if (digitsAt(s, i, 2)) {
                values.push_back((s[i] - '0') * 10 + (s[i + 1] - '0'));
                i += 2;
                continue;
            }
            values.push_back(code128::CodeB);
            setC = false;
        }
        if (digitsAt(s, i, 4)) {
            values.push_back(code128::CodeC);
            setC = true;
            continue;
        }
        values.push_back(s[i] == GroupSeparator ? code128::Fnc1 : static_cast<unsigned char>(s[i]) - 32);
        ++i;
    }
    code128::finish(values);
    return values;
}

bool validGs1Bytes(std::string_view s) {
    if (s.size() > MaxGs1Length) return false;
    for (char c : s) {
        auto b = static_cast<unsigned char>(c);
        if (b != GroupSeparator && (b < 32 || b > 126)) return false;
    }
    return true;
}

} // namespace

void encodeGs1_128(std::string data, const Geometry& g, const LinearOptions& options, LinearSymbol& symbol) {
    if (options.printerType >= 2) {
        // libzint reads GS1 data with bracketed AIs; data typed as the printer takes it (plain AIs,
        // GS after variable fields) is bracketed first, so the preview shows what the printer prints.
        std::optional<std::string> bracketed;
        if (data.front() != '[' && validGs1Bytes(data)) bracketed = aiText(data, '[', ']');
        std::string text;
        auto values = code128::valuesFromZint(bracketed ? *bracketed : data, true, &text);
        if (values) {
            symbol.values = std::move(*values);
            symbol.text = text;
        } else {
            // libzint refused the data: the preview shows "Error" in set B.
            symbol.invalid = true;
            symbol.values = {code128::StartB, 'E' - 32, 'r' - 32, 'r' - 32, 'o' - 32, 'r' - 32};
            code128::finish(symbol.values);
            symbol.text = "Error";
        }
        code128::drawValues(symbol.values, g.narrow, symbol.bars);
        return;
    }
    std::optional<std::string> text;
    if (validGs1Bytes(data)) text = aiText(data);
    if (!text) {
        symbol.invalid = true;
        data = "00000000000000000000";
        text = "(00)000000000000000000";
    }
    symbol.text = *text;
    symbol.values = gs1Values(data);
    code128::drawValues(symbol.values, g.narrow, symbol.bars);
}

} // namespace etiqora::linear
