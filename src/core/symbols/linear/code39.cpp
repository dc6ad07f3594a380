// Code 39 (ISO/IEC 16388, with Full ASCII pairs and modulo 43) and Code 93 (AIM USS Code 93).
#include <cstring>

#include "symbols/linear/check_digits.h"
#include "symbols/linear/encoders.h"

namespace etiqora::linear {

namespace {

constexpr char code39Chars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

// Elements bar, space, bar, ... (9), '1' wide; ISO/IEC 16388 table 1, in value order, then '*'.
constexpr const char* code39Patterns[44] = {
    "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000", "000100101",
    "100100100", "001100100", "100001001", "001001001", "101001000", "000011001", "100011000", "001011000",
    "000001101", "100001100", "001001100", "000011100", "100000011", "001000011", "101000010", "000010011",
    "100010010", "001010010", "000000111", "100000110", "001000110", "000010110", "110000001", "011000001",
    "111000000", "010010001", "110010000", "011010000", "010000101", "110000100", "011000100", "010101000",
    "010100010", "010001010", "000101010", "010010100"};
constexpr int code39Star = 43;

// Full ASCII pairs for bytes 0..127 (ISO/IEC 16388 annex); a blank entry means "encode directly".
constexpr const char* fullAscii[128] = {
    "%U", "$A", "$B", "$C", "$D", "$E", "$F", "$G", "$H", "$I", "$J", "$K", "$L", "$M", "$N", "$O",
    "$P", "$Q", "$R", "$S", "$T", "$U", "$V", "$W", "$X", "$Y", "$Z", "%A", "%B", "%C", "%D", "%E",
    "",   "/A", "/B", "/C", "",   "",   "/F", "/G", "/H", "/I", "/J", "",   "/L", "",   "",   "",
    "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "/Z", "%F", "%G", "%H", "%I", "%J",
    "%V", "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",
    "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "%K", "%L", "%M", "%N", "%O",
    "%W", "+A", "+B", "+C", "+D", "+E", "+F", "+G", "+H", "+I", "+J", "+K", "+L", "+M", "+N", "+O",
    "+P", "+Q", "+R", "+S", "+T", "+U", "+V", "+W", "+X", "+Y", "+Z", "%P", "%Q", "%R", "%S", "%T"};

int code39Value(char c) {
    const char* p = std::strchr(code39Chars, c);
    return c != '\0' && p ? static_cast<int>(p - code39Chars) : -1;
}

void drawCode39(int value, const Geometry& g, BarRun& run) {
    const char* p = code39Patterns[value];
    for (int i = 0; i < 9; ++i) {
        int w = p[i] == '1' ? g.wide : g.narrow;
        if (i % 2 == 0) {
            run.bar(w);
        } else {
            run.space(w);
        }
    }
    run.space(g.narrow); // inter-character gap
}

// AIM USS Code 93 table: six element widths of each 9-module character, values 0..46, then start/stop.
constexpr const char* code93Patterns[48] = {
    "131112", "111213", "111312", "111411", "121113", "121212", "121311", "111114", "131211", "141111",
    "211113", "211212", "211311", "221112", "221211", "231111", "112113", "112212", "112311", "122112",
    "132111", "111123", "111222", "111321", "121122", "131121", "212112", "212211", "211122", "211221",
    "221121", "222111", "112122", "112221", "122121", "123111", "121131", "311112", "311211", "321111",
    "112131", "113121", "211131", "121221", "312111", "311121", "122211", "111141"};

int code93Value(char c) {
    switch (c) {
    case '\\':
        return 43;
    case ']':
        return 44;
    case '^':
        return 45;
    case '_':
        return 46;
    default:
        return code39Value(c);
    }
}

} // namespace

void encodeCode39(std::string data, const Geometry& g, bool withCheck, LinearSymbol& symbol) {
    std::vector<int> values;
    for (char& c : data) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 32) {
            c = '0';
            symbol.invalid = true;
        }
        int v = code39Value(c);
        if (v >= 0) {
            values.push_back(v);
            continue;
        }
        for (const char* pair = fullAscii[static_cast<unsigned char>(c) & 0x7F]; *pair; ++pair)
            values.push_back(code39Value(*pair));
    }
    symbol.text = data;
    if (withCheck) {
        int check = code39CheckValue(values);
        values.push_back(check);
        symbol.text += code39Chars[check];
    }
    drawCode39(code39Star, g, symbol.bars);
    for (int v : values) drawCode39(v, g, symbol.bars);
    drawCode39(code39Star, g, symbol.bars);
}

void encodeCode93(std::string data, const Geometry& g, LinearSymbol& symbol) {
    std::vector<int> values;
    for (char& c : data) {
        int v = code93Value(c);
        if (v < 0) {
            c = '0';
            v = 0;
            symbol.invalid = true;
        }
        values.push_back(v);
    }
    symbol.text = data;
    values.push_back(code93CheckValue(values, 20));
    values.push_back(code93CheckValue(values, 15));
    symbol.bars.modules(code93Patterns[47], g.narrow);
    for (int v : values) symbol.bars.modules(code93Patterns[v], g.narrow);
    symbol.bars.modules(code93Patterns[47], g.narrow);
    symbol.bars.bar(g.narrow); // termination bar
}

} // namespace etiqora::linear
