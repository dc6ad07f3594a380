// MSI (modulo 10) and Plessey, both drawn as 4-module bit cells.
#include "symbols/linear/check_digits.h"
#include "symbols/linear/encoders.h"

namespace etiqora::linear {

namespace {

// Bit 1: 2-module bar, 2-module space; bit 0: 1-module bar, 3-module space.
void barFirstCell(bool bit, int n, BarRun& run) {
    run.bar((bit ? 2 : 1) * n);
    run.space((bit ? 2 : 3) * n);
}

// The closing cells of Plessey are drawn space first: bit 1: 2 + 2, bit 0: 3 + 1.
void spaceFirstCell(bool bit, int n, BarRun& run) {
    run.space((bit ? 2 : 3) * n);
    run.bar((bit ? 2 : 1) * n);
}

} // namespace

void encodeMsi(std::string data, const Geometry& g, LinearSymbol& symbol) {
    requireDigits(data, symbol);
    data += static_cast<char>('0' + msiCheckDigit(data));
    int n = g.narrow;
    barFirstCell(true, n, symbol.bars);
    for (char c : data)
        for (int bit = 3; bit >= 0; --bit) barFirstCell(((c - '0') >> bit) & 1, n, symbol.bars);
    barFirstCell(false, n, symbol.bars);
    symbol.bars.bar(n);
    symbol.text = data;
}

void encodePlessey(std::string data, const Geometry& g, LinearSymbol& symbol) {
    requireDigits(data, symbol);
    int n = g.narrow;
    for (int bit = 0; bit < 4; ++bit) barFirstCell((0xB >> bit) & 1, n, symbol.bars);
    for (char c : data)
        for (int bit = 0; bit < 4; ++bit) barFirstCell(((c - '0') >> bit) & 1, n, symbol.bars);
    symbol.bars.bar(4 * n);
    for (bool bit : {false, false, true, true}) spaceFirstCell(bit, n, symbol.bars);
    symbol.text = data;
}

} // namespace etiqora::linear
