// Codabar (AIM USS Codabar) with the start and stop characters taken from the data.
#include <cstring>

#include "symbols/linear/encoders.h"

namespace etiqora::linear {

namespace {

constexpr char codabarChars[] = "0123456789-$:/.+ABCD*";
// Seven elements bar, space, ... '1' wide; "*" is the alternative name of stop character C.
constexpr const char* codabarPatterns[21] = {
    "0000011", "0000110", "0001001", "1100000", "0010010", "1000010", "0100001", "0100100", "0110000",
    "1001000", "0001100", "0011000", "1000101", "1010001", "1010100", "0010101", "0011010", "0101001",
    "0001011", "0001110", "0001011"};

int codabarIndex(char c) {
    const char* p = std::strchr(codabarChars, c);
    return c != '\0' && p ? static_cast<int>(p - codabarChars) : -1;
}

bool isUpperLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

} // namespace

void encodeCodabar(std::string data, const Geometry& g, LinearSymbol& symbol) {
    for (char& c : data) {
        int index = codabarIndex(c);
        if (index < 0) {
            c = '0';
            index = 0;
            symbol.invalid = true;
        }
        const char* p = codabarPatterns[index];
        for (int i = 0; i < 7; ++i) {
            int w = p[i] == '1' ? g.wide : g.narrow;
            if (i % 2 == 0) {
                symbol.bars.bar(w);
            } else {
                symbol.bars.space(w);
            }
        }
        symbol.bars.space(g.narrow); // inter-character gap
    }
    if (!isUpperLetter(data.front()) || !isUpperLetter(data.back())) symbol.invalid = true;
    symbol.text = data;
}

} // namespace etiqora::linear
