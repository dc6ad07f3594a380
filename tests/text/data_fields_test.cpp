// Data-field expansion: literals, variable and counter fields, terms, justification, modifiers, date,
// time and week items, and the failures that give "@@@@".
#include <gtest/gtest.h>

#include <array>

#include "text/data_fields.h"
#include "text/field_dates.h"

namespace etiqora {
namespace {

// A label's slots and clock for one test.
class Fields : public ::testing::Test {
protected:
    std::array<FieldSlot, 32> variables{};
    std::array<FieldSlot, 8> counters{};
    LocalDateTime now{2025, 3, 7, 14, 5, 9};
    FieldSources sources;

    void SetUp() override {
        sources.clock = [this] { return now; };
        sources.slot = [this](FieldSlotKind kind, int n) {
            return kind == FieldSlotKind::Variable ? variables.at(static_cast<std::size_t>(n))
                                                   : counters.at(static_cast<std::size_t>(n));
        };
    }

    std::string expand(std::string_view data, bool escapes = false) {
        const ExpandedBytes r = expandFields(data, escapes, sources);
        EXPECT_EQ(r.failed, r.text == "@@@@") << data;
        return r.text;
    }
    bool fails(std::string_view data, bool escapes = false) {
        return expandFields(data, escapes, sources).failed;
    }
};

TEST_F(Fields, EmptyDataGivesEmptyText) {
    const ExpandedBytes r = expandFields("", false, sources);
    EXPECT_EQ(r.text, "");
    EXPECT_FALSE(r.failed);
}

TEST_F(Fields, LiteralsAndBackslashes) {
    EXPECT_EQ(expand(R"("Text")"), "Text");
    EXPECT_EQ(expand(R"("a\"b\\c")"), "a\"b\\c");
    EXPECT_EQ(expand(R"("A""B")"), "AB");
    EXPECT_EQ(expand(std::string_view("\"AB\"\0\"CD\"", 10)), "AB"); // the data ends at its NUL
}

TEST_F(Fields, ByteEscapesOnlyIn2DData) {
    EXPECT_EQ(expand(R"("A\29B")", true), std::string("A\x1D"
                                                      "B"));
    EXPECT_EQ(expand(R"("A\29B")", false), "A29B");
    EXPECT_EQ(expand(R"("\00")", true), std::string(1, '\0'));
    EXPECT_EQ(expand(R"("\2X")", true), "2X"); // one digit is an ordinary escaped character
}

TEST_F(Fields, VariableWithLengthFillAndJustification) {
    variables[0] = {"7", 5, 3, '0'};
    EXPECT_EQ(expand(R"("ABC"V00)"), "ABC00007");
    EXPECT_EQ(expand(R"("ABC"V00#)"), "ABC7");
    variables[0] = {"ab", 5, 1, '*'};
    EXPECT_EQ(expand("V00"), "ab***");
    variables[0] = {"ab", 5, 2, '*'};
    EXPECT_EQ(expand("V00"), "*ab**");
    variables[0] = {"abcdefg", 5, 2, '*'};
    EXPECT_EQ(expand("V00"), "abcde");
    variables[31] = {"x", 3, 0, '*'};
    EXPECT_EQ(expand("V31"), "x");
    counters[7] = {"12", 4, 3, '0'};
    EXPECT_EQ(expand("C7"), "0012");
}

TEST_F(Fields, TermsAddNumbersAndOtherSlots) {
    variables[0] = {"0098", 10, 0, ' '};
    EXPECT_EQ(expand("V00+5"), "103");
    EXPECT_EQ(expand("V00-100"), "-2");
    EXPECT_EQ(expand("V00+10000"), "10098");
    EXPECT_TRUE(fails("V00+10001"));
    EXPECT_TRUE(fails("V00+99999999"));
    counters[2] = {"-3abc", 10, 0, ' '};
    EXPECT_EQ(expand("V00+C2"), "95");
    EXPECT_EQ(expand("V00-C2"), "101");
    variables[1] = {"abc", 10, 0, ' '};
    EXPECT_EQ(expand("V01+1"), "1"); // no leading number reads as 0
    EXPECT_TRUE(fails("V00+C8"));
    EXPECT_TRUE(fails("V00+V32"));
    EXPECT_TRUE(fails("V00+"));
    EXPECT_TRUE(fails("V00+X"));
}

TEST_F(Fields, TermResultIsCutAndJustifiedLikeTheValue) {
    counters[0] = {"999", 3, 3, '0'};
    EXPECT_EQ(expand("C0+1"), "100");
    counters[0] = {"5", 3, 3, '0'};
    EXPECT_EQ(expand("C0+1"), "006");
}

TEST_F(Fields, Modifiers) {
    variables[0] = {"HELLO", 5, 0, ' '};
    const std::pair<const char*, const char*> cases[] = {
        {"V00L2", "HE"},
        {"V00R2", "LO"},
        {"V00M2.3", "ELL"},
        {"V00M5.1", ""},
        {"V00XLl", "HEllO"},
        {"V00M0.0", "H"},
        {"V00M4.9", "LO"},
        {"V00L9", "HELLO"},
        {"V00R0", ""},
        {"V00<H", "ELLO"},
        {"V00>O", "HELL"},
        {"V00L3R1", "L"},
        {"V00XL\"", "HE\"\"O"},
        {"V00<Q", "HELLO"},
        // The next item ends the modifiers; the characters after X, < and > are arguments, not items.
        {"V00L2V00R2", "HELO"},
        {"V00L2\"-\"", "HE-"},
        {"V00XCV", "HELLO"},
        {"V00XLTL3", "HET"},
    };
    for (const auto& [data, expected] : cases) {
        EXPECT_EQ(expand(data), expected) << data;
    }
}

TEST_F(Fields, StripModifiersAtTheEndStripBlanks) {
    variables[0] = {"  a b  ", 10, 0, ' '};
    EXPECT_EQ(expand("V00<"), "a b  ");
    EXPECT_EQ(expand("V00>"), "  a b");
    EXPECT_EQ(expand("V00<\"\"|\""), "  a b  |"); // the quote after < is its character
}

TEST_F(Fields, HashKeepsOneZeroBeforeAPoint) {
    const std::pair<const char*, const char*> cases[] = {
        {"000", "0"}, {"0012", "12"}, {"00.5", "0.5"}, {"", "0"}, {"a0", "a0"},
    };
    for (const auto& [value, expected] : cases) {
        variables[3] = {value, 10, 0, ' '};
        EXPECT_EQ(expand("V03#"), expected) << value;
    }
}

TEST_F(Fields, MalformedDataFails) {
    variables[0] = {"HELLO", 5, 0, ' '};
    const char* cases[] = {
        R"("A" "B")", R"("abc)", R"("abc\)", "V",      "Vx",    "V32",     "C8",   "C",
        "x",          "v00",     "V00Q",     "V00M2",  "V00X",  "V00XL",   "TQ",   "T",
        "TD+",        "TD+3601", "TD-3601",  "TD+V32", "TD+Vx", R"("a"#)", "TT+1",
    };
    for (const char* data : cases) {
        const ExpandedBytes r = expandFields(data, false, sources);
        EXPECT_TRUE(r.failed) << data;
        EXPECT_EQ(r.text, "@@@@") << data;
    }
}

TEST_F(Fields, TimeAndDateInTheLabelFormats) {
    EXPECT_EQ(expand("TT"), "14:05:09");
    EXPECT_EQ(expand("TD"), "07-03-2025");
    EXPECT_EQ(expand("Td"), "07-03-2025");
    sources.dateFormat = "Y2/MN/DD";
    EXPECT_EQ(expand("TD"), "25/03/07");
    sources.dateFormat = "DD/MX Y4";
    EXPECT_EQ(expand("TD"), "07/MAR 2025");
    sources.dateFormat = "MMMY2";
    EXPECT_EQ(expand("TD"), "MARM25"); // the third character of a group is always its separator
    sources.dateFormat = "Q1-DD";
    EXPECT_EQ(expand("TD"), "-07"); // an unknown letter gives nothing but its separator
    sources.dateFormat = "DD";
    EXPECT_EQ(expand("TD"), "07");
    sources.timeFormat = "h.m";
    EXPECT_EQ(expand("tt"
                     "\"\""),
              "@@@@"); // the item letter T is upper case only
    EXPECT_EQ(expand("Tt"), "14.05");
    sources.timeFormat = "HxS";
    EXPECT_EQ(expand("TT"), "14x09");
}

TEST_F(Fields, DateOffsetsCrossTheYear) {
    now = {2024, 12, 31, 0, 0, 0};
    EXPECT_EQ(expand("TD+1"), "01-01-2025");
    EXPECT_EQ(expand("TD-366"), "31-12-2023");
    EXPECT_EQ(expand("TD+3600"), "09-11-2034");
    variables[5] = {"60", 2, 0, ' '};
    EXPECT_EQ(expand("TD+V05"), "01-03-2025");
    EXPECT_EQ(expand("TD-V5"), "01-11-2024");
    variables[5] = {"3601", 4, 0, ' '};
    EXPECT_TRUE(fails("TD+V05"));
    EXPECT_TRUE(fails("TD+3601"));
}

TEST_F(Fields, DateFieldsTakeModifiers) {
    EXPECT_EQ(expand("TDR4"), "2025");
    EXPECT_EQ(expand("TDL2\"/\"TTL2"), "07/14");
}

TEST_F(Fields, WeekCodes) {
    now = {2025, 1, 1, 0, 0, 0}; // a Wednesday
    EXPECT_EQ(expand("TW"), "0530");
    now = {2025, 1, 3, 0, 0, 0}; // Friday, still week 05
    EXPECT_EQ(expand("TW"), "0550");
    now = {2025, 1, 4, 0, 0, 0}; // Saturday, a day number divisible by 7
    EXPECT_EQ(expand("TW"), "0660");
    EXPECT_EQ(expand("TW-3"), "0530");
    EXPECT_EQ(expand("TWL2"), "06");
    EXPECT_EQ(dayNumber(2025, 1, 4) % 7, 0);
}

TEST(FieldDates, DayNumbersCountFrom30December1899) {
    EXPECT_EQ(dayNumber(1899, 12, 30), 0);
    EXPECT_EQ(dayNumber(1900, 1, 1), 2);
    EXPECT_EQ(dayNumber(2025, 1, 1), 45658);
    for (long d : {-1000L, 0L, 59L, 60L, 45658L, 73050L}) {
        const LocalDateTime date = dateOfDayNumber(d);
        EXPECT_EQ(dayNumber(date.year, date.month, date.day), d);
    }
    const LocalDateTime leap = dateOfDayNumber(dayNumber(2024, 2, 28) + 1);
    EXPECT_EQ(leap.month, 2);
    EXPECT_EQ(leap.day, 29);
}

TEST_F(Fields, LongestTwoDimensionalDataExpandsWhole) {
    variables[0] = {std::string(63, 'x'), 63, 0, ' '};
    std::string data;
    while (data.size() + 3 <= 3071) {
        data += "V00";
    }
    const ExpandedBytes r = expandFields(data, true, sources);
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.text.size(), data.size() / 3 * 63);
}

TEST_F(Fields, SlotValuesAreCopiesCutAtTheirNul) {
    variables[0] = {std::string("ab\0cd", 5), 10, 1, '-'};
    EXPECT_EQ(expand("V00"), "ab--------");
}

TEST_F(Fields, WideFormDecodesUtf8AndNeverTakesByteEscapes) {
    variables[0] = {"\xD7\xA9\xD7\x9C", 4, 3, '.'}; // Hebrew, UTF-8
    const ExpandedText r = expandFieldsWide("\"\xE2\x82\xAC\\29\"V00", sources);
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.text, u"\u20AC29..\u05E9\u05DC");
    EXPECT_EQ(expandFieldsWide("\"ab\"\xFF\"cd\"", sources).text, u"ab"); // decoding stops at 0xFF
    const ExpandedText bad = expandFieldsWide("\"ab\" \"c\"", sources);
    EXPECT_TRUE(bad.failed);
    EXPECT_EQ(bad.text, u"@@@@");
    EXPECT_EQ(expandFieldsWide("TD", sources).text, u"07-03-2025");
}

TEST_F(Fields, MissingSlotSourceFailsInsteadOfCrashing) {
    sources.slot = nullptr;
    EXPECT_TRUE(fails("V00"));
    EXPECT_EQ(expand("\"x\""), "x");
}

} // namespace
} // namespace etiqora
