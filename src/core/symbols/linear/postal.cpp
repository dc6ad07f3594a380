// POSTNET and PLANET (USPS-B-3200) and the Japan Post customer barcode, drawn at fixed geometry.
#include "symbols/linear/check_digits.h"
#include "symbols/linear/encoders.h"

namespace etiqora::linear {

namespace {

constexpr int PostnetBarWidth = 4;
constexpr int PostnetPitch = 10;
constexpr int PostnetHeight = 24;
constexpr int JapanBarWidth = 4;
constexpr int JapanPitch = 8;
constexpr int JapanHeight = 36;
constexpr int JapanPositions = 20;

// POSTNET weights 7, 4, 2, 1, 0: '1' is a full bar.
constexpr const char* postnetDigits[10] = {"11000", "00011", "00101", "00110", "01001",
                                           "01010", "01100", "10001", "10010", "10100"};

// Japan Post bars by character value: digits 0..9, "-" (10), control codes 1..8 (11..18).
// 1 full, 2 ascender, 3 descender, 4 tracker.
constexpr const char* japanBars[19] = {"144", "114", "132", "312", "123", "141", "321", "213", "231", "411",
                                       "414", "324", "342", "234", "432", "243", "423", "441", "111"};

void japanBar(char kind, BarRun& run) {
    BarKind k = kind == '1' ? BarKind::Bar
                : kind == '2' ? BarKind::JapanUpper
                : kind == '3' ? BarKind::JapanLower
                              : BarKind::JapanShort;
    run.bar(JapanBarWidth, k);
    run.space(JapanPitch - JapanBarWidth);
}

} // namespace

void encodePostnet(int type, std::string data, LinearSymbol& symbol) {
    bool planet = type == 29;
    requireDigits(data, symbol);
    std::size_t len = data.size();
    bool accepted = planet ? (len == 12 || len == 14)
                           : (len == 5 || len == 6 || len == 8 || len == 9 || len == 11);
    requireLength(data, accepted, planet ? "000000" : "00000", symbol);
    data += static_cast<char>('0' + postnetCheckDigit(data));
    symbol.text = data;
    symbol.hasText = false;
    symbol.fixedHeight = PostnetHeight;
    BarRun& run = symbol.bars;
    run.bar(PostnetBarWidth); // frame bar
    for (char c : data) {
        for (int k = 0; k < 5; ++k) {
            bool full = (postnetDigits[c - '0'][k] == '1') != planet;
            run.space(PostnetPitch - PostnetBarWidth);
            run.bar(PostnetBarWidth, full ? BarKind::Bar : BarKind::PostalHalf);
        }
    }
    run.space(PostnetPitch - PostnetBarWidth);
    run.bar(PostnetBarWidth); // frame bar
}

void encodeJapanPost(std::string data, LinearSymbol& symbol) {
    std::vector<int> values;
    for (char& c : data) {
        if (c >= '0' && c <= '9') {
            values.push_back(c - '0');
        } else if (c == '-') {
            values.push_back(10);
        } else if (c >= 'A' && c <= 'Z') {
            int index = c - 'A';
            values.push_back(11 + index / 10); // control code 1, 2 or 3
            values.push_back(index % 10);
        } else {
            c = '0';
            values.push_back(0);
            symbol.invalid = true;
        }
    }
    if (values.size() > JapanPositions) {
        values.resize(JapanPositions);
        symbol.invalid = true;
    }
    while (values.size() < JapanPositions) values.push_back(14); // control code 4 pads
    values.push_back(japanPostCheckValue(values));
    symbol.text = data;
    symbol.hasText = false;
    symbol.fixedHeight = JapanHeight;
    japanBar('1', symbol.bars);
    japanBar('3', symbol.bars);
    for (int v : values)
        for (int k = 0; k < 3; ++k) japanBar(japanBars[v][k], symbol.bars);
    japanBar('3', symbol.bars);
    japanBar('1', symbol.bars);
}

} // namespace etiqora::linear
