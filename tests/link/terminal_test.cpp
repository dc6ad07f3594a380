// The terminal's display of received bytes and the history of sent lines.
#include <gtest/gtest.h>

#include "link/operations/terminal.h"

using namespace etiqora::link;
using Kind = TerminalSegment::Kind;

TEST(Terminal, ReceivedBytesAsTextOrHex) {
    struct Case {
        std::string bytes;
        bool hex;
        std::vector<TerminalSegment> shown;
    };
    const Case cases[] = {
        {"OK\r\n", true, {{Kind::Control, u"4F 4B 0D 0A \n"}}},
        {"OK\r\n", false, {{Kind::Text, u"OK\r\n"}}},
        {"ab\x1b" "cd", false, {{Kind::Text, u"ab"}, {Kind::Control, u"[1B]"}, {Kind::Text, u"cd"}}},
        {"a\x07" "b", false, {{Kind::Text, u"ab"}}}, // the bell is never shown
        {std::string("\0\x01", 2), false, {{Kind::Control, u"[00]"}, {Kind::Control, u"[01]"}}},
        {"\x82", false, {{Kind::Text, u"\u00e9"}}}, // code page 437
        // Text on either side of a control byte is read in the same code page.
        {"\x82\x81\x1b\x82\x81", false,
         {{Kind::Text, u"\u00e9\u00fc"}, {Kind::Control, u"[1B]"}, {Kind::Text, u"\u00e9\u00fc"}}},
        {"", false, {}},
        {"", true, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(terminalSegments(c.bytes, c.hex), c.shown) << c.bytes;
}

TEST(Terminal, HistoryKeepsSixteenSortedLinesWithoutRepeats) {
    std::vector<std::u16string> history;
    addToHistory(history, u"UN");
    addToHistory(history, u"UN");
    EXPECT_EQ(history, (std::vector<std::u16string>{u"UN"}));
    for (char16_t c = u'A'; c < u'A' + 15; ++c) addToHistory(history, std::u16string(1, c));
    ASSERT_EQ(history.size(), 16u);
    EXPECT_EQ(history.back(), u"UN");
    addToHistory(history, u"0"); // the 17th line drops the one that sorts last
    ASSERT_EQ(history.size(), 16u);
    EXPECT_EQ(history.front(), u"0");
    EXPECT_EQ(history.back(), u"O");
}
