// The Unicode Bidirectional Algorithm (UAX #9) without isolates, and the preparation of UTF-16 text
// for drawing with the screen font (marks removed, visual order, Arabic ligatures).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace etiqora {

// Bidirectional classes (UAX #9 Table 4). The isolate controls are classified as ON here.
enum class BidiClass : std::uint8_t {
    L,
    R,
    AL,
    EN,
    ES,
    ET,
    AN,
    CS,
    NSM,
    BN,
    B,
    S,
    WS,
    ON,
    LRE,
    LRO,
    RLE,
    RLO,
    PDF
};

// The class of a 16-bit unit (surrogates and unassigned units follow the UCD defaults).
BidiClass bidiClassOf(char16_t c);

// The mirrored partner of c (BidiMirroring.txt), or c itself.
char16_t bidiMirror(char16_t c);

// Paragraph embedding level from the first strong class (rule P2/P3 without isolates): 1 for R or AL,
// else 0.
int bidiParagraphLevel(const std::vector<BidiClass>& classes);

// Resolved embedding levels of one line treated as one paragraph, with explicit embeddings and
// overrides up to level 61, weak and neutral resolution, implicit levels and rule L1 (segment
// separators and trailing whitespace back to the paragraph level). paragraphLevel -1 chooses it from
// the text. Characters removed by rule X9 (embedding controls and BN) get level -1.
std::vector<int> bidiLevels(const std::vector<BidiClass>& classes, int paragraphLevel = -1);

// Visual order (rule L2) of a line with the given levels: element i of the result is the logical
// index shown at visual position i. Entries of level -1 are left out.
std::vector<int> bidiVisualOrder(const std::vector<int>& levels);

// Logical UTF-16 text to visual order: removes NSM characters, resolves the levels, mirrors mirrored
// characters at odd levels and reorders; the embedding controls are dropped.
std::u16string bidiReorder(std::u16string_view logical);

// The whole preparation for drawing a Hebrew, Arabic or UTF-8 text with the screen font: bidiReorder
// followed by applyArabicLigatures (arabic_shaping.h). The result is in drawing order, left to right.
std::u16string prepareForDrawing(std::u16string_view logical);

} // namespace etiqora
