// Shortest Aztec high-level encoding by dynamic programming over (position, mode) states.
#include "symbols/zint/aztec_bits.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <vector>

namespace etiqora {

namespace {

// Character modes of ISO/IEC 24778 clause 7.3, in the order of the latch table below.
enum Mode { Upper, Lower, Mixed, Punct, Digit, ModeCount };
constexpr int Flg0 = 256; // token for FNC1, encoded as FLG(0) from the punctuation mode

constexpr unsigned Inf = std::numeric_limits<unsigned>::max() / 4;

// Bits to latch from one mode into another, shortest route (Table 4 of the standard with the two-step
// latches through Upper or Mixed where no direct latch exists).
constexpr unsigned latchBits[ModeCount][ModeCount] = {
    //  U   L   M   P   D
    {0, 5, 5, 10, 5},   // Upper
    {9, 0, 5, 10, 5},   // Lower: D/L U/L is shorter than M/L U/L
    {5, 5, 0, 5, 10},   // Mixed
    {5, 10, 10, 0, 10}, // Punct
    {4, 9, 9, 14, 0},   // Digit
};

constexpr unsigned charBits(int mode) {
    return mode == Digit ? 4 : 5;
}
// Bits of the P/S code from a mode (none from Punct itself).
constexpr unsigned punctShiftBits(int mode) {
    return mode == Digit ? 4 : 5;
}

constexpr bool hasCode(int c, int mode) {
    switch (mode) {
    case Upper:
        return c == ' ' || (c >= 'A' && c <= 'Z');
    case Lower:
        return c == ' ' || (c >= 'a' && c <= 'z');
    case Mixed:
        return c == ' ' || (c >= 1 && c <= 13) || (c >= 27 && c <= 31) || c == '@' || c == '\\' || c == '^' ||
               c == '_' || c == '`' || c == '|' || c == '~' || c == 127;
    case Punct: {
        constexpr std::string_view punct = "\r!\"#$%&'()*+,-./:;<=>?[]{}";
        return c > 0 && c < 128 && punct.find(static_cast<char>(c)) != std::string_view::npos;
    }
    case Digit:
        return c == ' ' || c == ',' || c == '.' || (c >= '0' && c <= '9');
    }
    return false;
}

// Bit m set when byte c has a code in mode m.
constexpr std::array<unsigned char, 256> modeMasks = [] {
    std::array<unsigned char, 256> masks{};
    for (int c = 0; c < 256; ++c)
        for (int m = 0; m < ModeCount; ++m)
            if (hasCode(c, m)) masks[static_cast<std::size_t>(c)] |= static_cast<unsigned char>(1 << m);
    return masks;
}();

bool inMode(int c, int mode) {
    return c >= 0 && c < 256 && (modeMasks[static_cast<std::size_t>(c)] >> mode) & 1;
}

// The two-character codes of the punctuation mode: CR LF, ". ", ", ", ": ".
bool isPunctPair(int a, int b) {
    return (a == '\r' && b == '\n') || ((a == '.' || a == ',' || a == ':') && b == ' ');
}

// GS1 element strings whose AI starts with these two digits have a predefined length and need no FNC1
// separator after them (GS1 General Specifications, figure 7.8.4-2).
bool predefinedLength(std::string_view ai) {
    if (ai.size() < 2) return false;
    const int prefix = (ai[0] - '0') * 10 + (ai[1] - '0');
    return (prefix >= 0 && prefix <= 4) || (prefix >= 11 && prefix <= 20) || prefix == 23 ||
           (prefix >= 31 && prefix <= 36) || prefix == 41;
}

std::vector<int> tokens(std::string_view data, bool gs1) {
    std::vector<int> t;
    t.reserve(data.size() + 1);
    if (!gs1) {
        for (unsigned char c : data)
            t.push_back(c);
        return t;
    }
    // A GS1 message starts with FNC1; each element string of variable length is ended by one unless it is
    // the last.
    t.push_back(Flg0);
    std::string_view previousAi;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c == '[') {
            const std::size_t close = data.find(']', i);
            if (!previousAi.empty() && !predefinedLength(previousAi)) t.push_back(Flg0);
            previousAi = data.substr(i + 1, close == std::string_view::npos ? 0 : close - i - 1);
        } else if (c != ']') {
            t.push_back(static_cast<unsigned char>(c));
        }
    }
    return t;
}

// Binary shift runs: return mode (Upper, Lower or Mixed) and the run length so far, 1..31, or LongRun for
// longer runs, whose 11-bit extended length field is paid when the 32nd byte joins. Runs past 2078 bytes
// would need a second B/S; no Aztec symbol holds that much binary data plus the error correction that
// matters here, so the bound is not tracked.
constexpr int LongRun = 32;
constexpr int RunBuckets = LongRun + 1;
struct State {
    std::array<unsigned, ModeCount> mode;
    std::array<std::array<unsigned, RunBuckets>, 3> run;
};

void lower(unsigned& slot, unsigned value) {
    slot = std::min(slot, value);
}

} // namespace

unsigned aztecBitCount(std::string_view data, bool gs1) {
    const std::vector<int> t = tokens(data, gs1);
    const std::size_t n = t.size();
    State blank;
    blank.mode.fill(Inf);
    for (auto& r : blank.run)
        r.fill(Inf);
    // Transitions reach at most two positions ahead (the punctuation pairs), so three states roll along.
    std::array<State, 3> ring = {blank, blank, blank};
    auto at = [&ring](std::size_t i) -> State& { return ring[i % 3]; };
    at(0).mode[Upper] = 0;

    for (std::size_t i = 0;; ++i) {
        State& s = at(i);
        // A binary run may end anywhere; the encoder is back in the mode it shifted from.
        for (int r = 0; r < 3; ++r)
            for (unsigned bits : s.run[r])
                lower(s.mode[r], bits);
        std::array<unsigned, ModeCount> latched = s.mode;
        for (int from = 0; from < ModeCount; ++from)
            for (int to = 0; to < ModeCount; ++to)
                lower(latched[to], s.mode[from] + latchBits[from][to]);
        s.mode = latched;
        if (i == n) break;

        const int c = t[i];
        State& next = at(i + 1);
        for (int m = 0; m < ModeCount; ++m) {
            const unsigned base = s.mode[m];
            if (base >= Inf) continue;
            if (c == Flg0) {
                // FLG(0): the FLG code and a 3-bit digit count of 0.
                lower(next.mode[m], base + (m == Punct ? 0 : punctShiftBits(m)) + 5 + 3);
                continue;
            }
            if (inMode(c, m)) lower(next.mode[m], base + charBits(m));
            if ((m == Lower || m == Digit) && inMode(c, Upper)) lower(next.mode[m], base + charBits(m) + 5);
            if (m != Punct && inMode(c, Punct)) lower(next.mode[m], base + punctShiftBits(m) + 5);
            if (i + 1 < n && isPunctPair(c, t[i + 1]))
                lower(at(i + 2).mode[m], base + (m == Punct ? 0 : punctShiftBits(m)) + 5);
            if (m <= Mixed) lower(next.run[m][1], base + 5 + 5 + 8);
        }
        if (c != Flg0) {
            for (int r = 0; r < 3; ++r)
                for (int k = 1; k < RunBuckets; ++k) {
                    const unsigned bits = s.run[r][k];
                    if (bits >= Inf) continue;
                    // The 32nd byte switches the run to the long form: 5 zero bits then 11 length bits.
                    lower(next.run[r][std::min(k + 1, LongRun)], bits + 8 + (k + 1 == LongRun ? 11 : 0));
                }
        }
        s = blank; // becomes position i + 3
    }
    unsigned best = Inf;
    for (unsigned bits : at(n).mode)
        best = std::min(best, bits);
    return best;
}

} // namespace etiqora
