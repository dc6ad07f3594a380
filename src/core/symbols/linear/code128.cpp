// Code 128 (ISO/IEC 15417): the program's own code-set choice, Deutsche Post S10 and SSCC-18.
#include "symbols/linear/code128.h"

#include "symbols/linear/check_digits.h"
#include "symbols/linear/encoders.h"

namespace etiqora::code128 {

namespace {

// ISO/IEC 15417 table 1, values 0..106 (106 = stop without its termination bar).
constexpr const char* patterns[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "233111"};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool digitsAhead(std::string_view s, std::size_t i, std::size_t n) {
    if (i + n > s.size()) return false;
    for (std::size_t k = i; k < i + n; ++k)
        if (!isDigit(s[k])) return false;
    return true;
}

} // namespace

std::string_view pattern(int value) {
    return value >= 0 && value <= Stop ? patterns[value] : std::string_view{};
}

int valueOfPattern(std::string_view widths) {
    for (int v = 0; v <= Stop; ++v)
        if (widths == patterns[v]) return v;
    return -1;
}

void drawValues(const std::vector<int>& values, int module, BarRun& run) {
    for (int v : values) run.modules(pattern(v), module);
    run.bar(2 * module); // termination bar after the stop character
}

void finish(std::vector<int>& values) {
    values.push_back(code128CheckValue(values));
    values.push_back(Stop);
}

std::vector<int> encodeAuto(std::string_view data) {
    std::vector<int> values;
    for (char c : data)
        if (static_cast<unsigned char>(c) < 32) return values;
    bool setC = digitsAhead(data, 0, 4);
    values.push_back(setC ? StartC : StartB);
    std::size_t i = 0;
    while (i < data.size()) {
        if (setC) {
            if (digitsAhead(data, i, 2)) {
                values.push_back((data[i] - '0') * 10 + (data[i + 1] - '0'));
                i += 2;
                continue;
            }
            values.push_back(CodeB);
            setC = false;
        }
        if (digitsAhead(data, i, 4)) {
            values.push_back(CodeC);
            setC = true;
            continue;
        }
        values.push_back(static_cast<unsigned char>(data[i]) - 32);
        ++i;
    }
    finish(values);
    return values;
}

} // namespace etiqora::code128

namespace etiqora::linear {

namespace {

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool isDigitChar(char c) {
    return c >= '0' && c <= '9';
}

bool matchesS10(std::string_view s, std::size_t digits) {
    if (s.size() != digits + 4) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        bool letter = i < 2 || i >= digits + 2;
        if (letter ? !isUpper(s[i]) : !isDigitChar(s[i])) return false;
    }
    return true;
}

} // namespace

void encodeCode128(std::string data, const Geometry& g, const LinearOptions& options, LinearSymbol& symbol) {
    symbol.text = data;
    if (options.printerType >= 2) {
        auto values = code128::valuesFromZint(data, false, nullptr);
        if (!values) {
            symbol.invalid = true;
            return;
        }
        symbol.values = std::move(*values);
    } else {
        symbol.values = code128::encodeAuto(data);
        if (symbol.values.empty()) {
            symbol.invalid = true;
            return;
        }
    }
    code128::drawValues(symbol.values, g.narrow, symbol.bars);
}

void encodeDeutschePost(std::string data, const Geometry& g, const LinearOptions& options,
                        LinearSymbol& symbol) {
    // UPU S10 item identifier: two letters, eight serial digits, check digit, two letters.
    if (matchesS10(data, 8)) {
        data.insert(10, 1, static_cast<char>('0' + upuS10CheckDigit(std::string_view(data).substr(2, 8))));
    } else if (!matchesS10(data, 9)) {
        data = "AA00000000BB";
        data.insert(10, 1, static_cast<char>('0' + upuS10CheckDigit("00000000")));
        symbol.invalid = true;
    }
    encodeCode128(std::move(data), g, options, symbol);
}

void encodeSscc18(std::string data, const Geometry& g, LinearSymbol& symbol) {
    requireDigits(data, symbol);
    requireLength(data, data.size() == 17, "00000000000000000", symbol);
    data += static_cast<char>('0' + gs1CheckDigit(data));
    symbol.values = {code128::StartC, code128::Fnc1, 0};
    for (std::size_t i = 0; i < 18; i += 2)
        symbol.values.push_back((data[i] - '0') * 10 + (data[i + 1] - '0'));
    code128::finish(symbol.values);
    code128::drawValues(symbol.values, g.narrow, symbol.bars);
    symbol.text = "(00)" + data;
}

} // namespace etiqora::linear
