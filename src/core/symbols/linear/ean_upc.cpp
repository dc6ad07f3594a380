// EAN-8, EAN-13, UPC-A and UPC-E with their 2- and 5-digit add-ons (GS1 General Specifications 5.2).
#include "symbols/linear/check_digits.h"
#include "symbols/linear/encoders.h"

namespace etiqora::linear {

namespace {

// Number set A; set C is its complement and set B the mirror image of set C.
constexpr const char* setA[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                  "0110001", "0101111", "0111011", "0110111", "0001011"};
// EAN-13 number sets of the six left-hand digits, chosen by the leading digit ('B' = set B).
constexpr const char* ean13Parity[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                         "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
// UPC-E number system 0: sets of the six digits chosen by the check digit ('B' = even parity).
constexpr const char* upcEParity[10] = {"BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA",
                                        "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB"};
// 5-digit add-on sets chosen by its checksum.
constexpr const char* addOn5Parity[10] = {"BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA",
                                          "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB"};

std::string digitPattern(char digit, char set) {
    std::string p = setA[digit - '0'];
    if (set == 'A') return p;
    for (char& c : p) c = c == '1' ? '0' : '1'; // set C
    if (set == 'B') p.assign(p.rbegin(), p.rend());
    return p;
}

struct TypeShape {
    EanClass eanClass;
    int mainDigits; // without check digit
    int addOnDigits;
    bool priceCheck;
};

TypeShape shapeOf(int type) {
    switch (type) {
    case 5: return {EanClass::Ean8, 7, 0, false};
    case 6: return {EanClass::Ean8, 7, 2, false};
    case 7: return {EanClass::Ean8, 7, 5, false};
    case 8: return {EanClass::Ean13, 12, 0, false};
    case 9: return {EanClass::Ean13, 12, 2, false};
    case 10: return {EanClass::Ean13, 12, 5, false};
    case 11: return {EanClass::Ean13, 12, 0, true};
    case 20: return {EanClass::UpcA, 11, 0, false};
    case 21: return {EanClass::UpcA, 11, 2, false};
    case 22: return {EanClass::UpcA, 11, 5, false};
    case 23: return {EanClass::UpcE, 6, 0, false};
    case 24: return {EanClass::UpcE, 6, 2, false};
    case 25: return {EanClass::UpcE, 6, 5, false};
    case 27: return {EanClass::UpcA, 12, 2, true};
    default: return {EanClass::UpcA, 12, 5, true}; // 28
    }
}

void drawEan13Bars(const std::string& d13, int n, BarRun& run) {
    const char* parity = ean13Parity[d13[0] - '0'];
    run.pattern("101", n, BarKind::Guard);
    for (int i = 1; i <= 6; ++i) run.pattern(digitPattern(d13[i], parity[i - 1]), n);
    run.pattern("01010", n, BarKind::Guard);
    for (int i = 7; i <= 12; ++i) run.pattern(digitPattern(d13[i], 'C'), n);
    run.pattern("101", n, BarKind::Guard);
}

void drawEan8Bars(const std::string& d8, int n, BarRun& run) {
    run.pattern("101", n, BarKind::Guard);
    for (int i = 0; i < 4; ++i) run.pattern(digitPattern(d8[i], 'A'), n);
    run.pattern("01010", n, BarKind::Guard);
    for (int i = 4; i < 8; ++i) run.pattern(digitPattern(d8[i], 'C'), n);
    run.pattern("101", n, BarKind::Guard);
}

void drawUpcEBars(const std::string& six, int check, int n, BarRun& run) {
    const char* parity = upcEParity[check];
    run.pattern("101", n, BarKind::Guard);
    for (int i = 0; i < 6; ++i) run.pattern(digitPattern(six[i], parity[i]), n);
    run.pattern("010101", n, BarKind::Guard);
}

void drawAddOn(const std::string& digits, int n, BarRun& run) {
    std::string parity;
    if (digits.size() == 2) {
        static constexpr const char* twoParity[4] = {"AA", "AB", "BA", "BB"};
        parity = twoParity[((digits[0] - '0') * 10 + (digits[1] - '0')) % 4];
    } else {
        int odd = (digits[0] - '0') + (digits[2] - '0') + (digits[4] - '0');
        int even = (digits[1] - '0') + (digits[3] - '0');
        parity = addOn5Parity[(3 * odd + 9 * even) % 10];
    }
    run.pattern("1011", n);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0) run.pattern("01", n);
        run.pattern(digitPattern(digits[i], parity[i]), n);
    }
}

} // namespace

void encodeEanUpc(int type, std::string data, const Geometry& g, LinearSymbol& symbol) {
    TypeShape shape = shapeOf(type);
    std::size_t total = static_cast<std::size_t>(shape.mainDigits + shape.addOnDigits);
    requireDigits(data, symbol);
    requireLength(data, data.size() == total, std::string(total, '0'), symbol);
    std::string main = data.substr(0, static_cast<std::size_t>(shape.mainDigits));
    symbol.eanClass = shape.eanClass;
    symbol.addOnDigits = shape.addOnDigits;
    if (shape.addOnDigits > 0) {
        symbol.addOnText = data.substr(static_cast<std::size_t>(shape.mainDigits));
        drawAddOn(symbol.addOnText, g.narrow, symbol.addOn);
    }
    if (shape.priceCheck)
        main[6] = static_cast<char>('0' + priceCheckDigit5(std::string_view(main).substr(7, 5)));
    int n = g.narrow;
    switch (shape.eanClass) {
    case EanClass::Ean8:
        main += static_cast<char>('0' + gs1CheckDigit(main));
        drawEan8Bars(main, n, symbol.bars);
        symbol.text = main;
        break;
    case EanClass::Ean13:
        main += static_cast<char>('0' + gs1CheckDigit(main));
        drawEan13Bars(main, n, symbol.bars);
        symbol.text = main;
        break;
    case EanClass::UpcA:
        main += static_cast<char>('0' + gs1CheckDigit(main));
        drawEan13Bars(main.size() == 12 ? "0" + main : main, n, symbol.bars);
        symbol.text = main;
        break;
    case EanClass::UpcE: {
        int check = gs1CheckDigit(upcEToUpcA(main));
        drawUpcEBars(main, check, n, symbol.bars);
        symbol.text = "0" + main + static_cast<char>('0' + check);
        break;
    }
    case EanClass::None:
        break;
    }
}

} // namespace etiqora::linear
