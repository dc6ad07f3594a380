// Check digits and check characters of the linear symbologies.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace etiqora {

// GS1 modulo 10: weights 3, 1, 3, ... from the rightmost digit (EAN/UPC, ITF, SSCC).
int gs1CheckDigit(std::string_view digits);
// Deutsche Post Leitcode and Identcode: weights 4, 9, 4, ... from the leftmost digit, modulo 10.
int leitcodeCheckDigit(std::string_view digits);
// MSI modulo 10: every other digit doubled starting with the rightmost, digit sum (Luhn).
int msiCheckDigit(std::string_view digits);
// POSTNET and PLANET: the digit that makes the digit sum a multiple of 10.
int postnetCheckDigit(std::string_view digits);
// UPU S10 (eight serial digits): weights 8, 6, 4, 2, 3, 5, 9, 7; 11 - sum mod 11, 10 -> 0, 11 -> 5.
int upuS10CheckDigit(std::string_view eightDigits);
// GS1 price check digit of a five-digit price (weights 5+, 2-, 5-, 5+, 2-, result through 5- inverse).
int priceCheckDigit5(std::string_view fiveDigits);
// Code 39 modulo 43 over the character values.
int code39CheckValue(const std::vector<int>& values);
// Code 93 check character over the values with weights 1..maxWeight cycling from the right
// (20 for C, 15 for K).
int code93CheckValue(const std::vector<int>& values, int maxWeight);
// Code 128 check character: values[0] is the start character, weight 1 from values[1] on.
int code128CheckValue(const std::vector<int>& values);
// Japan Post: (19 - sum mod 19) mod 19 over the character values.
int japanPostCheckValue(const std::vector<int>& values);
// The UPC-A number (11 digits, number system 0, no check digit) that a six-digit UPC-E stands for.
std::string upcEToUpcA(std::string_view sixDigits);

} // namespace etiqora
