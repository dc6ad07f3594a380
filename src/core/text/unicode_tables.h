// Generated Unicode tables of the text preparation (internal to text/): compact ranges and pairs.
#pragma once

#include <cstdint>

#include "text/arabic_shaping.h"
#include "text/bidi.h"

namespace etiqora::detail {

// A range starts at `first` and runs to the next entry's first - 1 (the last to U+FFFF).
struct BidiRange {
    char16_t first;
    BidiClass cls;
};
struct JoiningRange {
    char16_t first;
    ArabicJoining joining;
};
// A sorted key -> value pair.
struct CodePair {
    std::uint16_t key;
    std::uint16_t value;
};

extern const BidiRange BidiRanges[];
extern const int BidiRangeCount;
extern const CodePair MirrorPairs[];
extern const int MirrorPairCount;
extern const JoiningRange JoiningRanges[];
extern const int JoiningRangeCount;
extern const std::uint16_t ArabicFormGlyphs[4][256];
extern const CodePair PresentationGlyphs[];
extern const int PresentationGlyphCount;
extern const char16_t ProportionalGlyphChars[];
extern const int ProportionalGlyphCharCount;
extern const char16_t FixedGlyphChars[];
extern const int FixedGlyphCharCount;
extern const CodePair UnicodeGlyphs[];
extern const int UnicodeGlyphCount;

// The value of key in a sorted pair table, or fallback.
std::uint16_t lookupPair(const CodePair* pairs, int count, std::uint16_t key, std::uint16_t fallback);

} // namespace etiqora::detail
