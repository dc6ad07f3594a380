// Linear barcodes drawn by us and read back by zxing-cpp, in every rotation and module width.
#include <gtest/gtest.h>

#include <algorithm>

#include "linear_test_util.h"
#include "support/decode.h"

namespace etiqora {
namespace {

struct DecodeCase {
    int type;
    const char* data;
    const char* format; // zxing's name of the symbology
    const char* text;   // what the reader must report: the data with the check digits we add
    int printerType = 0; // 2 and 3 take the Code 128 symbol values from libzint
};

// Expected texts carry the published check digits (EAN-13 4006381333931, UPC-A 036000291452, EAN-8
// 96385074, ITF-14 15400141288763, SSCC 106141411234567897, Leitcode 21348075016401).
const DecodeCase decodeCases[] = {
    {0, "CODE 39-A.$/+%", "Code39", "CODE 39-A.$/+%"},
    {0, "a1", "Code39", "+A1"}, // Full ASCII pair, read back without Full ASCII interpretation
    {1, "CODE39", "Code39", "CODE39W"},
    {2, "CODE 93-X", "Code93", "CODE 93-X"},
    {3, "AB1234567", "Code128", "AB1234567"},
    {3, "12345678", "Code128", "12345678"},
    {3, "x-1y23", "Code128", "x-1y23"},
    {4, "A123456B", "Codabar", "123456"}, // zxing leaves out start and stop,
    {4, "C-$:/.+D", "Codabar", "-$:/.+"},
    {5, "9638507", "EAN-8", "96385074"},
    {6, "963850712", "EAN-8", "96385074"},
    {7, "963850712345", "EAN-8", "96385074"},
    {8, "400638133393", "EAN-13", "4006381333931"},
    {9, "40063813339312", "EAN-13", "4006381333931"},
    {10, "40063813339312345", "EAN-13", "4006381333931"},
    // Price 12345 gives the price check digit 8 in place of digit 7: 5+(1) + 2-(2) + 5-(3) + 5+(4) +
    // 2-(5) = 5 + 4 + 4 + 2 + 9 = 24, and 5-(8) = 6 = 30 - 24; then the EAN-13 check digit 4.
    {11, "212345612345", "EAN-13", "2123458123454"},
    {27, "21234561234512", "EAN-13", "2123458123454"},
    {28, "21234561234512345", "EAN-13", "2123458123454"},
    {12, "0112345678901231", "Code128", "0112345678901231"},
    {13, "2134807501640", "ITF", "21348075016401"},
    {13, "56310243031", "ITF", "563102430313"},
    {14, "1540014128876", "ITF", "15400141288763"},
    {15, "1540014128876", "ITF", "15400141288763"},
    {16, "12345", "ITF", "012345"},
    {19, "10614141123456789", "Code128", "00106141411234567897"},
    {20, "03600029145", "UPC-A", "036000291452"},
    {21, "0360002914512", "UPC-A", "036000291452"},
    {22, "0360002914512345", "UPC-A", "036000291452"},
    {23, "123456", "UPC-E", "01234565"},
    {24, "12345612", "UPC-E", "01234565"},
    {25, "12345612345", "UPC-E", "01234565"},
    {26, "1540014128876", "ITF", "15400141288763"},
    {30, "RR12345678DE", "Code128", "RR123456785DE"},
    {3, "AB1234567", "Code128", "AB1234567", 2},
    {12, "[01]12345678901231[10]AB", "Code128", "0112345678901231" "10AB", 3},
    {30, "RR12345678DE", "Code128", "RR123456785DE", 2},
};

std::string show(const std::string& s) {
    std::string out;
    for (char c : s) out += c == 29 ? std::string("<GS>") : std::string(1, c);
    return out;
}

TEST(LinearDecode, EveryReadableTypeInEveryRotationAndWidth) {
    for (const DecodeCase& c : decodeCases) {
        for (int narrow = 1; narrow <= 4; ++narrow) {
            int wide = std::min(3 * narrow, 10);
            LinearSymbol symbol = encodeLinear(c.type, c.data, narrow, wide, LinearOptions{c.printerType});
            ASSERT_FALSE(symbol.invalid) << "type " << c.type << " " << c.data;
            for (int rotation = 0; rotation < 4; ++rotation) {
                auto r = test::renderAlone(symbol, narrow, rotation, 30 + 10 * narrow);
                auto d = test::decodeBitmap(r.bitmap, 12 * narrow, 1);
                SCOPED_TRACE(testing::Message() << "type " << c.type << " data " << c.data << " narrow "
                                                << narrow << " rotation " << rotation);
                ASSERT_TRUE(d.ok);
                EXPECT_EQ(d.format, c.format);
                EXPECT_EQ(show(d.text), c.text);
            }
        }
    }
}

} // namespace
} // namespace etiqora
