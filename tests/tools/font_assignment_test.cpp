// The character assignment of a printer font: source grids, block copies, the undo history.
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/font_assignment.h"

namespace etiqora {
namespace {

TEST(FontAssignment, SourceGridsFollowTheScriptsCodePage) {
    struct Case {
        int charset, byte;
        char16_t expected;
    } cases[] = {
        {0, 'A', u'A'},      {0, 0x80, 0x20AC},   {204, 0xC0, 0x0410}, {161, 0xC1, 0x0391},
        {238, 0x8A, 0x0160}, {162, 0xD0, 0x011E}, {186, 0xC0, 0x0104}, {2, 0x41, 0xF041},
        {255, 0xB0, 0x2591}, {0, 0x81, 0},        // undefined in 1252: an empty cell
    };
    for (const Case& c : cases)
        EXPECT_EQ(sourceGrid(c.charset)[c.byte - 32], c.expected) << c.charset << " " << c.byte;
    EXPECT_EQ(fontScripts().front().name, "Western");
    EXPECT_EQ(fontScripts().back().name, "OEM Charset");
}

TEST(FontAssignment, EachScriptIsKnownByALetterOfItsOwn) {
    const AssignmentGrid western = sourceGrid(0);
    for (const FontScript& s : fontScripts()) {
        const char16_t letter = typicalLetter(s.charset);
        const AssignmentGrid own = sourceGrid(s.charset);
        EXPECT_NE(letter, 0) << s.name;
        EXPECT_NE(std::find(own.begin(), own.end(), letter), own.end()) << s.name;
        if (s.charset != 0)
            EXPECT_EQ(std::find(western.begin(), western.end(), letter), western.end()) << s.name;
    }
}

TEST(FontAssignment, CopyingABlockWrapsAndStopsAtTheLastCell) {
    const AssignmentGrid source = sourceGrid(0);
    AssignmentGrid target{};
    // 3 columns x 2 rows to cell 222: cells 222 and 223 are written, then it stops.
    EXPECT_EQ(copyBlock(target, source, {1, 4, 2, 6}, 222), 223);
    EXPECT_EQ(target[222], source[1 * 32 + 4]);
    EXPECT_EQ(target[223], source[1 * 32 + 5]);
    EXPECT_EQ(std::count_if(target.begin(), target.end(), [](char16_t c) { return c != 0; }), 2);

    AssignmentGrid wrapped{};
    // 2 x 2 at cell 30: the second row of the block goes on in cells 32 and 33 of the next grid row.
    EXPECT_EQ(copyBlock(wrapped, source, {0, 0, 1, 1}, 30), 34);
    EXPECT_EQ(wrapped[30], source[0]);
    EXPECT_EQ(wrapped[31], source[1]);
    EXPECT_EQ(wrapped[32], source[32]);
    EXPECT_EQ(wrapped[33], source[33]);
}

TEST(FontAssignment, AssignedCharactersComeInCodeOrder) {
    AssignmentGrid target{};
    target[33] = u'A';
    target[0] = u' ';
    const auto chars = assignedCharacters(target);
    ASSERT_EQ(chars.size(), 2u);
    EXPECT_EQ(chars[0].code, 32);
    EXPECT_EQ(chars[1].code, 65);
    EXPECT_EQ(chars[1].character, u'A');
}

TEST(FontAssignment, UndoRestoresSnapshotsAndKeepsTwenty) {
    AssignmentHistory history;
    EXPECT_EQ(history.undo(), nullptr);
    AssignmentSnapshot empty;
    history.take(empty);
    AssignmentSnapshot cyrillic;
    copyBlock(cyrillic.target, sourceGrid(204), {5, 0, 6, 31}, 0);
    cyrillic.targetSelection = 64;
    cyrillic.sourceSelection = {5, 0, 6, 31};
    history.take(cyrillic);
    AssignmentSnapshot cleared;
    history.take(cleared);
    EXPECT_EQ(*history.undo(), cyrillic); // restored unchanged, with both selections
    EXPECT_EQ(*history.undo(), empty);
    EXPECT_EQ(*history.undo(), empty); // never past the first

    for (int i = 0; i < 25; ++i) {
        AssignmentSnapshot s;
        s.targetSelection = i;
        history.take(s);
    }
    EXPECT_EQ(history.size(), AssignmentHistory::Capacity);
    for (int i = 0; i < 30; ++i)
        history.undo();
    EXPECT_EQ(history.undo()->targetSelection, 5); // the oldest five were dropped
}

} // namespace
} // namespace etiqora
