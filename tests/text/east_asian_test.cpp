// East Asian Windows code pages through iconv: strings, single characters and codes.
#include <gtest/gtest.h>

#include "text/east_asian.h"

namespace etiqora {
namespace {

TEST(EastAsian, SettingSelectsTheWindowsCodePage) {
    EXPECT_EQ(eastAsianWindowsCodePage(1), 936);
    EXPECT_EQ(eastAsianWindowsCodePage(2), 950);
    EXPECT_EQ(eastAsianWindowsCodePage(3), 932);
    EXPECT_EQ(eastAsianWindowsCodePage(4), 949);
    EXPECT_EQ(eastAsianWindowsCodePage(0), 0);
    EXPECT_EQ(eastAsianWindowsCodePage(5), 0);
}

// The character 中 (U+4E2D) and one kana or hangul per page, with their codes from the published tables.
struct PageCase {
    int page;
    char16_t character;
    std::uint16_t code;
};

TEST(EastAsian, SingleCharactersConvertToLeadTimes256PlusTrail) {
    const PageCase cases[] = {
        {936, 0x4E2D, 0xD6D0}, {950, 0x4E2D, 0xA4A4}, {932, 0x4E2D, 0x9286}, {949, 0x4E2D, 0xF1E9},
        {932, 0x3042, 0x82A0}, {949, 0xAC00, 0xB0A1}, {932, 0xFF71, 0x00B1}, {936, u'A', 0x0041},
    };
    for (const PageCase& c : cases) {
        ASSERT_TRUE(eastAsianAvailable(c.page)) << c.page;
        EXPECT_EQ(eastAsianCodeOf(c.page, c.character), c.code) << c.page;
        EXPECT_EQ(eastAsianCodeToUnicode(c.page, c.code), std::u16string(1, c.character)) << c.page;
    }
}

TEST(EastAsian, StringsRoundTrip) {
    const std::u16string text = u"ABC\u4E2D\u6587 1";
    for (int page : {936, 950, 932, 949}) {
        const std::string bytes = unicodeToEastAsian(page, text);
        EXPECT_EQ(bytes.size(), 9u) << page;
        EXPECT_EQ(eastAsianToUnicode(page, bytes), text) << page;
    }
}

TEST(EastAsian, MissingCharactersBecomeQuestionMarksAndBadBytesReplacementCharacters) {
    EXPECT_EQ(unicodeToEastAsian(932, u"a\u0E01b"), "a?b"); // Thai has no Shift-JIS code
    EXPECT_EQ(unicodeToEastAsian(936, u"a\xD800"
                                      "b"),
              "a?b");
    EXPECT_EQ(eastAsianCodeOf(932, 0x0E01), 0);
    EXPECT_EQ(eastAsianToUnicode(936, "a\xFF"
                                      "b"),
              u"a\uFFFD"
              "b");
    EXPECT_EQ(eastAsianToUnicode(936, "a\xD6"), u"a\uFFFD"); // a lead byte without its trail
    EXPECT_EQ(eastAsianCodeToUnicode(936, 0xFFFF), u"");
}

TEST(EastAsian, UnknownPagesGiveNothing) {
    EXPECT_FALSE(eastAsianAvailable(1252));
    EXPECT_EQ(eastAsianToUnicode(1252, "abc"), u"");
    EXPECT_EQ(unicodeToEastAsian(0, u"abc"), "");
    EXPECT_EQ(eastAsianCodeOf(0, u'a'), 0);
}

} // namespace
} // namespace etiqora
