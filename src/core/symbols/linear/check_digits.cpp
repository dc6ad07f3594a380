// Check digits and check characters of the linear symbologies.
#include "symbols/linear/check_digits.h"

namespace etiqora {

namespace {
int digitAt(std::string_view s, std::size_t i) {
    return s[i] - '0';
}
} // namespace

int gs1CheckDigit(std::string_view digits) {
    int sum = 0;
    bool three = true;
    for (std::size_t i = digits.size(); i-- > 0;) {
        sum += digitAt(digits, i) * (three ? 3 : 1);
        three = !three;
    }
    return (10 - sum % 10) % 10;
}

int leitcodeCheckDigit(std::string_view digits) {
    int sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) sum += digitAt(digits, i) * (i % 2 == 0 ? 4 : 9);
    return (10 - sum % 10) % 10;
}

int msiCheckDigit(std::string_view digits) {
    int sum = 0;
    bool doubled = true;
    for (std::size_t i = digits.size(); i-- > 0;) {
        int d = digitAt(digits, i);
        if (doubled) {
            d *= 2;
            if (d > 9) d -= 9;
        }
        sum += d;
        doubled = !doubled;
    }
    return (10 - sum % 10) % 10;
}

int postnetCheckDigit(std::string_view digits) {
    int sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) sum += digitAt(digits, i);
    return (10 - sum % 10) % 10;
}

int upuS10CheckDigit(std::string_view eightDigits) {
    static constexpr int weights[8] = {8, 6, 4, 2, 3, 5, 9, 7};
    int sum = 0;
    for (std::size_t i = 0; i < 8 && i < eightDigits.size(); ++i) sum += digitAt(eightDigits, i) * weights[i];
    int check = 11 - sum % 11;
    if (check == 10) return 0;
    if (check == 11) return 5;
    return check;
}

int priceCheckDigit5(std::string_view fiveDigits) {
    // GS1 General Specifications, price verifier digit: weighting products of each factor.
    static constexpr int fivePlus[10] = {0, 5, 1, 6, 2, 7, 3, 8, 4, 9};
    static constexpr int twoMinus[10] = {0, 2, 4, 6, 8, 9, 1, 3, 5, 7};
    static constexpr int fiveMinus[10] = {0, 5, 9, 4, 8, 3, 7, 2, 6, 1};
    const int* factors[5] = {fivePlus, twoMinus, fiveMinus, fivePlus, twoMinus};
    int sum = 0;
    for (std::size_t i = 0; i < 5 && i < fiveDigits.size(); ++i) sum += factors[i][digitAt(fiveDigits, i)];
    int target = (10 - sum % 10) % 10;
    for (int d = 0; d < 10; ++d)
        if (fiveMinus[d] == target) return d;
    return 0;
}

int code39CheckValue(const std::vector<int>& values) {
    int sum = 0;
    for (int v : values) sum += v;
    return sum % 43;
}

int code93CheckValue(const std::vector<int>& values, int maxWeight) {
    int sum = 0, weight = 1;
    for (std::size_t i = values.size(); i-- > 0;) {
        sum += values[i] * weight;
        weight = weight == maxWeight ? 1 : weight + 1;
    }
    return sum % 47;
}

int code128CheckValue(const std::vector<int>& values) {
    if (values.empty()) return 0;
    long sum = values[0];
    for (std::size_t i = 1; i < values.size(); ++i) sum += static_cast<long>(i) * values[i];
    return static_cast<int>(sum % 103);
}

int japanPostCheckValue(const std::vector<int>& values) {
    int sum = 0;
    for (int v : values) sum += v;
    return (19 - sum % 19) % 19;
}

std::string upcEToUpcA(std::string_view d) {
    // GS1 General Specifications, UPC-E zero suppression, undone by the last digit's rule.
    std::string a = "0";
    switch (d[5]) {
    case '0':
    case '1':
    case '2':
        a += std::string(d.substr(0, 2)) + d[5] + "0000" + std::string(d.substr(2, 3));
        break;
    case '3':
        a += std::string(d.substr(0, 3)) + "00000" + std::string(d.substr(3, 2));
        break;
    case '4':
        a += std::string(d.substr(0, 4)) + "00000" + d[4];
        break;
    default:
        a += std::string(d.substr(0, 5)) + "0000" + d[5];
        break;
    }
    return a;
}

} // namespace etiqora
