// Interleaved 2 of 5 (ISO/IEC 16390) and the types built on it: ITF with check digit, UPC
// Interleaved 2 of 5 and the Deutsche Post Leitcode and Identcode.
#include "symbols/linear/check_digits.h"
#include "symbols/linear/encoders.h"

namespace etiqora::linear {

namespace {

// Five elements per digit, '1' wide (ISO/IEC 16390 table 1).
constexpr const char* twoOfFive[10] = {"00110", "10001", "01001", "11000", "00101",
                                       "10100", "01100", "00011", "10010", "01010"};

// Draws the digits (an even count is made by a leading "0") between the start and stop patterns and
// returns the digits actually encoded.
std::string drawInterleaved(std::string digits, const Geometry& g, BarRun& run) {
    if (digits.size() % 2 == 1) digits.insert(digits.begin(), '0');
    run.bar(g.narrow);
    run.space(g.narrow);
    run.bar(g.narrow);
    run.space(g.narrow);
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        const char* bars = twoOfFive[digits[i] - '0'];
        const char* spaces = twoOfFive[digits[i + 1] - '0'];
        for (int k = 0; k < 5; ++k) {
            run.bar(bars[k] == '1' ? g.wide : g.narrow);
            run.space(spaces[k] == '1' ? g.wide : g.narrow);
        }
    }
    run.bar(g.wide);
    run.space(g.narrow);
    run.bar(g.narrow);
    return digits;
}

// The digits laid into `layout`, each "D" taking the next digit.
std::string grouped(const std::string& digits, std::string_view layout) {
    std::string out;
    std::size_t next = 0;
    for (char c : layout) out += c == 'D' ? (next < digits.size() ? digits[next++] : '0') : c;
    return out;
}

} // namespace

void encodeInterleaved(int type, std::string data, const Geometry& g, LinearSymbol& symbol) {
    requireDigits(data, symbol);
    if (type == 26) requireLength(data, data.size() == 13, "0000000000000", symbol);
    bool withCheck = type != 16;
    if (withCheck) data += static_cast<char>('0' + gs1CheckDigit(data));
    std::string encoded = drawInterleaved(data, g, symbol.bars);
    if (type == 14) {
        encoded.pop_back(); // the check digit is encoded but not shown
        symbol.text = encoded;
    } else if (type == 26) {
        symbol.text = grouped(encoded, "D DD DDDDD DDDDD D");
    } else {
        symbol.text = encoded;
    }
}

void encodeGermanPostal(std::string data, const Geometry& g, LinearSymbol& symbol) {
    requireDigits(data, symbol);
    requireLength(data, data.size() == 13 || data.size() == 11, "00000000000", symbol);
    data += static_cast<char>('0' + leitcodeCheckDigit(data));
    drawInterleaved(data, g, symbol.bars);
    // Leitcode and Identcode as Deutsche Post prints them.
    symbol.text = grouped(data, data.size() == 14 ? "DDDDD.DDD.DDD.DD D" : "DD.DDD DDD.DDD D");
}

} // namespace etiqora::linear
