// Constant tables of ISO/IEC 18004: error-correction blocks, capacities, count-field lengths, alignment.
#pragma once

#include <array>
#include <cstdint>

#include "symbols/qrcode/qr_types.h"

namespace etiqora::qr {

// Error-correction block structure of one version and level: `blocks1` blocks of `data1` data codewords
// followed by `blocks2` blocks of `data2`, each with `ecPerBlock` error-correction codewords.
struct EcBlocks {
    std::uint8_t ecPerBlock, blocks1, data1, blocks2, data2;
    constexpr int blockCount() const { return blocks1 + blocks2; }
    constexpr int dataCodewords() const { return blocks1 * data1 + blocks2 * data2; }
    constexpr int totalCodewords() const { return dataCodewords() + blockCount() * ecPerBlock; }
};

inline constexpr int Model1MaxVersion = 14;
inline constexpr int Model2MaxVersion = 40;
inline constexpr int Model2AutoMaxVersion = 24; // automatic choice stops here
inline constexpr int MicroMaxVersion = 4;

// ISO/IEC 18004:2006 Table 9, levels in the order L, M, Q, H.
inline constexpr std::array<std::array<EcBlocks, 4>, 40> Model2Blocks{{
    {{{7, 1, 19, 0, 0}, {10, 1, 16, 0, 0}, {13, 1, 13, 0, 0}, {17, 1, 9, 0, 0}}},
    {{{10, 1, 34, 0, 0}, {16, 1, 28, 0, 0}, {22, 1, 22, 0, 0}, {28, 1, 16, 0, 0}}},
    {{{15, 1, 55, 0, 0}, {26, 1, 44, 0, 0}, {18, 2, 17, 0, 0}, {22, 2, 13, 0, 0}}},
    {{{20, 1, 80, 0, 0}, {18, 2, 32, 0, 0}, {26, 2, 24, 0, 0}, {16, 4, 9, 0, 0}}},
    {{{26, 1, 108, 0, 0}, {24, 2, 43, 0, 0}, {18, 2, 15, 2, 16}, {22, 2, 11, 2, 12}}},
    {{{18, 2, 68, 0, 0}, {16, 4, 27, 0, 0}, {24, 4, 19, 0, 0}, {28, 4, 15, 0, 0}}},
    {{{20, 2, 78, 0, 0}, {18, 4, 31, 0, 0}, {18, 2, 14, 4, 15}, {26, 4, 13, 1, 14}}},
    {{{24, 2, 97, 0, 0}, {22, 2, 38, 2, 39}, {22, 4, 18, 2, 19}, {26, 4, 14, 2, 15}}},
    {{{30, 2, 116, 0, 0}, {22, 3, 36, 2, 37}, {20, 4, 16, 4, 17}, {24, 4, 12, 4, 13}}},
    {{{18, 2, 68, 2, 69}, {26, 4, 43, 1, 44}, {24, 6, 19, 2, 20}, {28, 6, 15, 2, 16}}},
    {{{20, 4, 81, 0, 0}, {30, 1, 50, 4, 51}, {28, 4, 22, 4, 23}, {24, 3, 12, 8, 13}}},
    {{{24, 2, 92, 2, 93}, {22, 6, 36, 2, 37}, {26, 4, 20, 6, 21}, {28, 7, 14, 4, 15}}},
    {{{26, 4, 107, 0, 0}, {22, 8, 37, 1, 38}, {24, 8, 20, 4, 21}, {22, 12, 11, 4, 12}}},
    {{{30, 3, 115, 1, 116}, {24, 4, 40, 5, 41}, {20, 11, 16, 5, 17}, {24, 11, 12, 5, 13}}},
    {{{22, 5, 87, 1, 88}, {24, 5, 41, 5, 42}, {30, 5, 24, 7, 25}, {24, 11, 12, 7, 13}}},
    {{{24, 5, 98, 1, 99}, {28, 7, 45, 3, 46}, {24, 15, 19, 2, 20}, {30, 3, 15, 13, 16}}},
    {{{28, 1, 107, 5, 108}, {28, 10, 46, 1, 47}, {28, 1, 22, 15, 23}, {28, 2, 14, 17, 15}}},
    {{{30, 5, 120, 1, 121}, {26, 9, 43, 4, 44}, {28, 17, 22, 1, 23}, {28, 2, 14, 19, 15}}},
    {{{28, 3, 113, 4, 114}, {26, 3, 44, 11, 45}, {26, 17, 21, 4, 22}, {26, 9, 13, 16, 14}}},
    {{{28, 3, 107, 5, 108}, {26, 3, 41, 13, 42}, {30, 15, 24, 5, 25}, {28, 15, 15, 10, 16}}},
    {{{28, 4, 116, 4, 117}, {26, 17, 42, 0, 0}, {28, 17, 22, 6, 23}, {30, 19, 16, 6, 17}}},
    {{{28, 2, 111, 7, 112}, {28, 17, 46, 0, 0}, {30, 7, 24, 16, 25}, {24, 34, 13, 0, 0}}},
    {{{30, 4, 121, 5, 122}, {28, 4, 47, 14, 48}, {30, 11, 24, 14, 25}, {30, 16, 15, 14, 16}}},
    {{{30, 6, 117, 4, 118}, {28, 6, 45, 14, 46}, {30, 11, 24, 16, 25}, {30, 30, 16, 2, 17}}},
    {{{26, 8, 106, 4, 107}, {28, 8, 47, 13, 48}, {30, 7, 24, 22, 25}, {30, 22, 15, 13, 16}}},
    {{{28, 10, 114, 2, 115}, {28, 19, 46, 4, 47}, {28, 28, 22, 6, 23}, {30, 33, 16, 4, 17}}},
    {{{30, 8, 122, 4, 123}, {28, 22, 45, 3, 46}, {30, 8, 23, 26, 24}, {30, 12, 15, 28, 16}}},
    {{{30, 3, 117, 10, 118}, {28, 3, 45, 23, 46}, {30, 4, 24, 31, 25}, {30, 11, 15, 31, 16}}},
    {{{30, 7, 116, 7, 117}, {28, 21, 45, 7, 46}, {30, 1, 23, 37, 24}, {30, 19, 15, 26, 16}}},
    {{{30, 5, 115, 10, 116}, {28, 19, 47, 10, 48}, {30, 15, 24, 25, 25}, {30, 23, 15, 25, 16}}},
    {{{30, 13, 115, 3, 116}, {28, 2, 46, 29, 47}, {30, 42, 24, 1, 25}, {30, 23, 15, 28, 16}}},
    {{{30, 17, 115, 0, 0}, {28, 10, 46, 23, 47}, {30, 10, 24, 35, 25}, {30, 19, 15, 35, 16}}},
    {{{30, 17, 115, 1, 116}, {28, 14, 46, 21, 47}, {30, 29, 24, 19, 25}, {30, 11, 15, 46, 16}}},
    {{{30, 13, 115, 6, 116}, {28, 14, 46, 23, 47}, {30, 44, 24, 7, 25}, {30, 59, 16, 1, 17}}},
    {{{30, 12, 121, 7, 122}, {28, 12, 47, 26, 48}, {30, 39, 24, 14, 25}, {30, 22, 15, 41, 16}}},
    {{{30, 6, 121, 14, 122}, {28, 6, 47, 34, 48}, {30, 46, 24, 10, 25}, {30, 2, 15, 64, 16}}},
    {{{30, 17, 122, 4, 123}, {28, 29, 46, 14, 47}, {30, 49, 24, 10, 25}, {30, 24, 15, 46, 16}}},
    {{{30, 4, 122, 18, 123}, {28, 13, 46, 32, 47}, {30, 48, 24, 14, 25}, {30, 42, 15, 32, 16}}},
    {{{30, 20, 117, 4, 118}, {28, 40, 47, 7, 48}, {30, 43, 24, 22, 25}, {30, 10, 15, 67, 16}}},
    {{{30, 19, 118, 6, 119}, {28, 18, 47, 31, 48}, {30, 34, 24, 34, 25}, {30, 20, 15, 61, 16}}},
}};

// ISO/IEC 18004:2000 Annex M (Model 1), levels L, M, Q, H. Where the blocks do not fill the symbol the
// rest are remainder codewords.
inline constexpr std::array<std::array<EcBlocks, 4>, 14> Model1Blocks{{
    {{{7, 1, 19, 0, 0}, {10, 1, 16, 0, 0}, {13, 1, 13, 0, 0}, {17, 1, 9, 0, 0}}},
    {{{10, 1, 36, 0, 0}, {16, 1, 30, 0, 0}, {22, 1, 24, 0, 0}, {30, 1, 16, 0, 0}}},
    {{{15, 1, 57, 0, 0}, {28, 1, 44, 0, 0}, {36, 1, 36, 0, 0}, {48, 1, 24, 0, 0}}},
    {{{20, 1, 80, 0, 0}, {40, 1, 60, 0, 0}, {50, 1, 50, 0, 0}, {66, 1, 34, 0, 0}}},
    {{{26, 1, 108, 0, 0}, {52, 1, 82, 0, 0}, {66, 1, 68, 0, 0}, {44, 2, 23, 0, 0}}},
    {{{34, 1, 136, 0, 0}, {32, 2, 53, 0, 0}, {42, 2, 43, 0, 0}, {56, 2, 29, 0, 0}}},
    {{{42, 1, 170, 0, 0}, {40, 2, 66, 0, 0}, {52, 2, 54, 0, 0}, {46, 3, 24, 0, 0}}},
    {{{24, 2, 104, 0, 0}, {48, 2, 80, 0, 0}, {64, 2, 64, 0, 0}, {56, 3, 29, 0, 0}}},
    {{{30, 2, 123, 0, 0}, {60, 2, 93, 0, 0}, {50, 3, 52, 0, 0}, {68, 3, 34, 0, 0}}},
    {{{34, 2, 145, 0, 0}, {68, 2, 111, 0, 0}, {58, 3, 61, 0, 0}, {58, 4, 31, 0, 0}}},
    {{{40, 2, 168, 0, 0}, {40, 4, 64, 0, 0}, {52, 4, 52, 0, 0}, {54, 5, 29, 0, 0}}},
    {{{46, 2, 192, 0, 0}, {46, 4, 73, 0, 0}, {58, 4, 61, 0, 0}, {62, 5, 33, 0, 0}}},
    {{{36, 3, 144, 0, 0}, {52, 4, 83, 0, 0}, {66, 4, 69, 0, 0}, {58, 6, 32, 0, 0}}},
    {{{40, 3, 163, 0, 0}, {60, 4, 92, 0, 0}, {60, 5, 62, 0, 0}, {66, 6, 35, 0, 0}}},
}};

// Micro QR (ISO/IEC 18004:2006 Table 9): one block per symbol. `dataBits` counts the 4-bit last data
// codeword of M1 and M3 as 4; a zero entry marks a level the version does not have. M1 has only error
// detection, offered as level L.
struct MicroLevel {
    std::uint8_t dataCodewords; // including the 4-bit one
    std::uint8_t ecCodewords;
    std::uint8_t dataBits;
};
inline constexpr std::array<std::array<MicroLevel, 4>, 4> MicroLevels{{
    {{{3, 2, 20}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    {{{5, 5, 40}, {4, 6, 32}, {0, 0, 0}, {0, 0, 0}}},
    {{{11, 6, 84}, {9, 8, 68}, {0, 0, 0}, {0, 0, 0}}},
    {{{16, 8, 128}, {14, 10, 112}, {10, 14, 80}, {0, 0, 0}}},
}};

// Character-count field lengths of Models 1 and 2 by version group (1-9, 10-26, 27-40) and mode.
inline constexpr int CountBits[3][4] = {{10, 9, 8, 8}, {12, 11, 16, 10}, {14, 13, 16, 12}};
// Micro QR count-field lengths by version (M1..M4) and mode; 0 = mode not available.
inline constexpr int MicroCountBits[4][4] = {{3, 0, 0, 0}, {4, 3, 0, 0}, {5, 4, 4, 3}, {6, 5, 5, 4}};

constexpr int versionGroup(int version) {
    return version <= 9 ? 0 : version <= 26 ? 1 : 2;
}
constexpr int levelIndex(QrEcLevel level) {
    return static_cast<int>(level) - 1;
}

constexpr int symbolSize(QrModel model, int version) {
    return model == QrModel::Micro ? 9 + 2 * version : 17 + 4 * version;
}

constexpr const EcBlocks& ecBlocks(QrModel model, int version, QrEcLevel level) {
    return model == QrModel::Model1 ? Model1Blocks[version - 1][levelIndex(level)]
                                    : Model2Blocks[version - 1][levelIndex(level)];
}

// Model 1 symbols begin their bit stream with four 0 bits in the corner codeword.
inline constexpr int Model1LeadBits = 4;

// Bits available for the data bit stream (mode headers, data, terminator); 0 when the level is absent.
constexpr int dataCapacityBits(QrModel model, int version, QrEcLevel level) {
    if (model == QrModel::Micro) return MicroLevels[version - 1][levelIndex(level)].dataBits;
    int bits = ecBlocks(model, version, level).dataCodewords() * 8;
    return model == QrModel::Model1 ? bits - Model1LeadBits : bits;
}

// Alignment pattern centre coordinates of Model 2 (ISO/IEC 18004 Annex E); 0 ends a list.
inline constexpr std::uint8_t AlignmentCentres[40][7] = {
    {},
    {6, 18},
    {6, 22},
    {6, 26},
    {6, 30},
    {6, 34},
    {6, 22, 38},
    {6, 24, 42},
    {6, 26, 46},
    {6, 28, 50},
    {6, 30, 54},
    {6, 32, 58},
    {6, 34, 62},
    {6, 26, 46, 66},
    {6, 26, 48, 70},
    {6, 26, 50, 74},
    {6, 30, 54, 78},
    {6, 30, 56, 82},
    {6, 30, 58, 86},
    {6, 34, 62, 90},
    {6, 28, 50, 72, 94},
    {6, 26, 50, 74, 98},
    {6, 30, 54, 78, 102},
    {6, 28, 54, 80, 106},
    {6, 32, 58, 84, 110},
    {6, 30, 58, 86, 114},
    {6, 34, 62, 90, 118},
    {6, 26, 50, 74, 98, 122},
    {6, 30, 54, 78, 102, 126},
    {6, 26, 52, 78, 104, 130},
    {6, 30, 56, 82, 108, 134},
    {6, 34, 60, 86, 112, 138},
    {6, 30, 58, 86, 114, 142},
    {6, 34, 62, 90, 118, 146},
    {6, 30, 54, 78, 102, 126, 150},
    {6, 24, 50, 76, 102, 128, 154},
    {6, 28, 54, 80, 106, 132, 158},
    {6, 32, 58, 84, 110, 136, 162},
    {6, 26, 54, 82, 110, 138, 166},
    {6, 30, 58, 86, 114, 142, 170},
};

// Value of an alphanumeric-set byte (ISO/IEC 18004 Table 5), -1 for any other byte.
inline constexpr std::array<std::int8_t, 256> AlphanumericValue = [] {
    std::array<std::int8_t, 256> t{};
    for (auto& v : t)
        v = -1;
    const char* set = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";
    for (int i = 0; set[i]; ++i)
        t[static_cast<unsigned char>(set[i])] = static_cast<std::int8_t>(i);
    return t;
}();

} // namespace etiqora::qr
