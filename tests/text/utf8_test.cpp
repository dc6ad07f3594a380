// UTF-8 of 16-bit units: sequence lengths, where decoding stops, and the three-byte surrogates.
#include <gtest/gtest.h>

#include "text/utf8.h"

namespace etiqora {
namespace {

TEST(Utf8, EncodesOneTwoOrThreeBytesPerUnit) {
    EXPECT_EQ(encodeUtf8(u"A"), "A");
    EXPECT_EQ(encodeUtf8(u"\u00E9"), "\xC3\xA9");
    EXPECT_EQ(encodeUtf8(u"\u07FF\u0800"), "\xDF\xBF\xE0\xA0\x80");
    EXPECT_EQ(encodeUtf8(u"\u20AC"), "\xE2\x82\xAC");
    // A surrogate pair is written unit by unit.
    EXPECT_EQ(encodeUtf8(u"\U0001F600"), "\xED\xA0\xBD\xED\xB8\x80");
    EXPECT_EQ(encodeUtf8Length(u"\U0001F600"), 6u);
}

TEST(Utf8, DecodingStopsAtTheFirstInvalidSequence) {
    struct Case {
        const char* bytes;
        std::u16string expected;
    };
    const Case cases[] = {
        {"ab\xE2\x82\xAC"
         "c",
         u"ab\u20AC"
         "c"},
        {"ab\x80"
         "cd",
         u"ab"}, // stray continuation byte
        {"ab\xC3"
         "cd",
         u"ab"},               // missing continuation byte
        {"ab\xE2\x82", u"ab"}, // truncated at the end
        {"ab\xF0\x9F\x98\x80"
         "cd",
         u"ab"}, // four-byte sequence
        {"ab\xC0\xAF"
         "cd",
         u"ab"}, // overlong slash
        {"ab\xE0\x80\xAF"
         "cd",
         u"ab"}, // overlong three-byte form
        {"\xED\xA0\xBD\xED\xB8\x80", u"\U0001F600"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeUtf8(c.bytes), c.expected) << c.bytes;
        EXPECT_EQ(decodeUtf8Length(c.bytes), c.expected.size()) << c.bytes;
    }
    EXPECT_EQ(decodeUtf8(std::string_view("ab\0cd", 5)), u"ab");
}

TEST(Utf8, EveryUnitRoundTrips) {
    std::u16string all;
    for (char32_t u = 1; u <= 0xFFFF; ++u) {
        all.push_back(static_cast<char16_t>(u));
    }
    EXPECT_EQ(decodeUtf8(encodeUtf8(all)), all);
}

} // namespace
} // namespace etiqora
