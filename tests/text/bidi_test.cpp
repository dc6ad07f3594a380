// The bidirectional algorithm without isolates: the Unicode conformance cases that use no isolates,
// and the drawing preparation of Hebrew and Arabic lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "text/bidi.h"

namespace etiqora {
namespace {

TEST(Bidi, ClassesFromTheCharacterDatabase) {
    EXPECT_EQ(bidiClassOf(u'a'), BidiClass::L);
    EXPECT_EQ(bidiClassOf(0x05D0), BidiClass::R);
    EXPECT_EQ(bidiClassOf(0x0627), BidiClass::AL);
    EXPECT_EQ(bidiClassOf(u'5'), BidiClass::EN);
    EXPECT_EQ(bidiClassOf(0x0665), BidiClass::AN);
    EXPECT_EQ(bidiClassOf(0x064E), BidiClass::NSM);
    EXPECT_EQ(bidiClassOf(u' '), BidiClass::WS);
    EXPECT_EQ(bidiClassOf(0x202E), BidiClass::RLO);
    EXPECT_EQ(bidiClassOf(0x2067), BidiClass::ON); // isolates are other neutrals here
    EXPECT_EQ(bidiClassOf(0x05EB), BidiClass::R);  // unassigned Hebrew block defaults to R
    EXPECT_EQ(bidiClassOf(0xFFFF), BidiClass::BN);
    EXPECT_EQ(bidiMirror(u'('), u')');
    EXPECT_EQ(bidiMirror(u'>'), u'<');
    EXPECT_EQ(bidiMirror(u'a'), u'a');
}

TEST(Bidi, HebrewTypedLeftToRightIsDrawnRightToLeftWithDigitsInOrder) {
    EXPECT_EQ(prepareForDrawing(u"\u05E9\u05DC\u05D5\u05DD 123"), u"123 \u05DD\u05D5\u05DC\u05E9");
    EXPECT_EQ(prepareForDrawing(u"abc \u05D0\u05D1\u05D2 def"), u"abc \u05D2\u05D1\u05D0 def");
    EXPECT_EQ(prepareForDrawing(u"\u05D0 12.5%"), u"12.5% \u05D0");
}

TEST(Bidi, MirroredCharactersTurnAtRightToLeftLevels) {
    EXPECT_EQ(prepareForDrawing(u"\u05D0(\u05D1)"), u"(\u05D1)\u05D0");
    EXPECT_EQ(prepareForDrawing(u"a(b)"), u"a(b)");
}

TEST(Bidi, ExplicitOverridesAndEmbeddings) {
    EXPECT_EQ(prepareForDrawing(u"\u202Eabc\u202C d"), u"cba d");
    EXPECT_EQ(prepareForDrawing(u"\u202Dab\u05D0\u202C"), u"ab\u05D0");
    EXPECT_EQ(prepareForDrawing(u"x \u202Bab c\u202C"), u"x ab c"); // left-to-right text keeps its order
    EXPECT_EQ(prepareForDrawing(u"a \u202B1 2\u202C"), u"a 2 1");   // numbers in a right-to-left embedding
}

TEST(Bidi, EmbeddingsStopAtLevel61) {
    std::vector<BidiClass> classes(70, BidiClass::RLE);
    classes.push_back(BidiClass::L);
    const std::vector<int> levels = bidiLevels(classes, 0);
    EXPECT_EQ(levels.back(), 62); // L at the deepest odd level 61 rises to 62
    std::vector<BidiClass> lre(40, BidiClass::LRE);
    lre.push_back(BidiClass::R);
    EXPECT_EQ(bidiLevels(lre, 0).back(), 61); // 30 LREs reach 60, the rest overflow
}

TEST(Bidi, NonSpacingMarksAreRemoved) {
    EXPECT_EQ(bidiReorder(u"\u0628\u064E\u062A"), u"\u062A\u0628");
    EXPECT_EQ(bidiReorder(u"e\u0301"), u"e");
}

TEST(Bidi, TrailingWhitespaceTakesTheParagraphLevel) {
    const std::vector<BidiClass> classes = {BidiClass::L, BidiClass::WS, BidiClass::R, BidiClass::WS,
                                            BidiClass::WS};
    EXPECT_EQ(bidiLevels(classes, 1), (std::vector<int>{2, 1, 1, 1, 1}));
    EXPECT_EQ(bidiVisualOrder({2, 1, 1, 1, 1}), (std::vector<int>{4, 3, 2, 1, 0}));
}

// BidiTest.txt of the Unicode Character Database: every case without isolates and paragraph separators
// (whose rules this form of the algorithm does not have) must give the listed levels and order.
std::map<std::string, BidiClass> classNames() {
    return {
        {"L", BidiClass::L},     {"R", BidiClass::R},     {"AL", BidiClass::AL},   {"EN", BidiClass::EN},
        {"ES", BidiClass::ES},   {"ET", BidiClass::ET},   {"AN", BidiClass::AN},   {"CS", BidiClass::CS},
        {"NSM", BidiClass::NSM}, {"BN", BidiClass::BN},   {"B", BidiClass::B},     {"S", BidiClass::S},
        {"WS", BidiClass::WS},   {"ON", BidiClass::ON},   {"LRE", BidiClass::LRE}, {"LRO", BidiClass::LRO},
        {"RLE", BidiClass::RLE}, {"RLO", BidiClass::RLO}, {"PDF", BidiClass::PDF}};
}

TEST(Bidi, ConformanceCasesWithoutIsolates) {
    std::ifstream file("/usr/share/unicode/BidiTest.txt");
    if (!file) {
        GTEST_SKIP() << "BidiTest.txt (Debian package unicode-data) is not installed";
    }
    const std::map<std::string, BidiClass> names = classNames();
    std::string line;
    std::vector<std::string> levelText;
    std::vector<int> reorder;
    int checked = 0;
    int failed = 0;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line.rfind("@Levels:", 0) == 0) {
            std::istringstream in(line.substr(8));
            levelText.assign(std::istream_iterator<std::string>(in), {});
            continue;
        }
        if (line.rfind("@Reorder:", 0) == 0) {
            std::istringstream in(line.substr(9));
            reorder.assign(std::istream_iterator<int>(in), {});
            continue;
        }
        if (line[0] == '@') {
            continue;
        }
        const std::size_t semi = line.find(';');
        std::istringstream in(line.substr(0, semi));
        std::vector<BidiClass> classes;
        bool usable = true;
        for (std::string name; in >> name;) {
            const auto it = names.find(name);
            if (it == names.end() || name == "B") {
                usable = false;
                break;
            }
            classes.push_back(it->second);
        }
        // Deeper nesting tests the limit of 125 levels of later versions of the algorithm; ours is 61.
        const auto initiators = std::count_if(classes.begin(), classes.end(), [](BidiClass c) {
            return c == BidiClass::LRE || c == BidiClass::RLE || c == BidiClass::LRO || c == BidiClass::RLO;
        });
        if (!usable || initiators > 29) {
            continue;
        }
        const int bitset = std::stoi(line.substr(semi + 1));
        for (int bit = 0; bit < 3; ++bit) {
            if (!(bitset & (1 << bit))) {
                continue;
            }
            const int paragraph = bit == 0 ? -1 : bit - 1;
            const std::vector<int> levels = bidiLevels(classes, paragraph);
            std::vector<std::string> got;
            for (const int l : levels) {
                got.push_back(l < 0 ? "x" : std::to_string(l));
            }
            ++checked;
            if (got != levelText || bidiVisualOrder(levels) != reorder) {
                if (++failed <= 10) {
                    std::string text;
                    for (const std::string& g : got) {
                        text += g + " ";
                    }
                    ADD_FAILURE() << line << " (paragraph " << paragraph << ") gives " << text;
                }
            }
        }
    }
    EXPECT_GT(checked, 50000);
    EXPECT_EQ(failed, 0) << "of " << checked;
}

} // namespace
} // namespace etiqora
