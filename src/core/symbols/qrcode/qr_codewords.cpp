// Data encoding by mode, padding, Reed-Solomon blocks and codeword interleaving.
#include "symbols/qrcode/qr_codewords.h"

#include <algorithm>

#include "symbols/qrcode/qr_reed_solomon.h"
#include "symbols/qrcode/qr_tables.h"

namespace etiqora::qr {

namespace {

void putSegmentData(BitStream& bits, std::string_view data, const QrSegment& s) {
    auto at = [&](int i) { return static_cast<unsigned char>(data[static_cast<std::size_t>(s.start + i)]); };
    switch (s.mode) {
    case QrMode::Numeric: {
        int i = 0;
        for (; i + 3 <= s.length; i += 3)
            bits.put((at(i) - '0') * 100 + (at(i + 1) - '0') * 10 + (at(i + 2) - '0'), 10);
        if (s.length - i == 2)
            bits.put((at(i) - '0') * 10 + (at(i + 1) - '0'), 7);
        else if (s.length - i == 1)
            bits.put(at(i) - '0', 4);
        break;
    }
    case QrMode::Alphanumeric: {
        int i = 0;
        for (; i + 2 <= s.length; i += 2)
            bits.put(static_cast<std::uint32_t>(AlphanumericValue[at(i)] * 45 + AlphanumericValue[at(i + 1)]),
                     11);
        if (i < s.length) bits.put(static_cast<std::uint32_t>(AlphanumericValue[at(i)]), 6);
        break;
    }
    case QrMode::Byte:
        for (int i = 0; i < s.length; ++i)
            bits.put(at(i), 8);
        break;
    case QrMode::Kanji:
        for (int i = 0; i + 1 < s.length; i += 2)
            bits.put(static_cast<std::uint32_t>(kanjiValue(at(i), at(i + 1))), 13);
        break;
    }
}

// Mode indicators: Models 1 and 2 use 4 bits (numeric 0001, alphanumeric 0010, byte 0100, Kanji 1000);
// Micro QR uses version - 1 bits holding 0..3.
void putHeader(BitStream& bits, const QrSegment& s, QrModel model, int version) {
    int mode = static_cast<int>(s.mode);
    int count = s.mode == QrMode::Kanji ? s.length / 2 : s.length;
    if (model == QrModel::Micro) {
        bits.put(static_cast<std::uint32_t>(mode), version - 1);
        bits.put(static_cast<std::uint32_t>(count), MicroCountBits[version - 1][mode]);
    } else {
        bits.put(1u << mode, 4);
        bits.put(static_cast<std::uint32_t>(count), CountBits[versionGroup(version)][mode]);
    }
}

} // namespace

std::vector<std::uint8_t> encodeDataCodewords(std::string_view data, std::span<const QrSegment> segments,
                                              QrModel model, int version, QrEcLevel level) {
    int totalBits, terminator;
    if (model == QrModel::Micro) {
        totalBits = MicroLevels[version - 1][levelIndex(level)].dataBits;
        terminator = 2 * version + 1;
    } else {
        totalBits = ecBlocks(model, version, level).dataCodewords() * 8;
        terminator = 4;
    }
    BitStream bits;
    bits.reserveBits(totalBits);
    if (model == QrModel::Model1) bits.put(0, Model1LeadBits);
    for (const QrSegment& s : segments) {
        putHeader(bits, s, model, version);
        putSegmentData(bits, data, s);
    }
    bits.put(0, std::min(terminator, totalBits - bits.size()));
    while ((bits.size() & 7) != 0 && bits.size() < totalBits)
        bits.putBit(false);
    for (int i = 0; bits.size() + 8 <= totalBits; ++i)
        bits.put(i % 2 == 0 ? 0xEC : 0x11, 8);
    while (bits.size() < totalBits)
        bits.putBit(false); // the 4-bit last codeword of M1 and M3
    return bits.bytes();
}

BitStream finalSequence(const std::vector<std::uint8_t>& dataCodewords, QrModel model, int version,
                        QrEcLevel level) {
    BitStream out;
    std::uint8_t ec[MaxEcCodewords];
    if (model == QrModel::Micro) {
        const MicroLevel& m = MicroLevels[version - 1][levelIndex(level)];
        reedSolomonEncode(dataCodewords.data(), m.dataCodewords, m.ecCodewords, ec);
        out.reserveBits(m.dataBits + 8 * m.ecCodewords);
        for (int i = 0; i < m.dataBits / 8; ++i)
            out.put(dataCodewords[static_cast<std::size_t>(i)], 8);
        if (m.dataBits % 8) out.put(dataCodewords[static_cast<std::size_t>(m.dataBits / 8)] >> 4, 4);
        for (int i = 0; i < m.ecCodewords; ++i)
            out.put(ec[i], 8);
        return out;
    }
    const EcBlocks& b = ecBlocks(model, version, level);
    int blocks = b.blockCount();
    int size = symbolSize(model, version);
    std::vector<std::uint8_t> ecAll(static_cast<std::size_t>(blocks) * b.ecPerBlock);
    std::vector<int> blockStart(static_cast<std::size_t>(blocks) + 1, 0);
    for (int k = 0; k < blocks; ++k)
        blockStart[k + 1] = blockStart[k] + (k < b.blocks1 ? b.data1 : b.data2);
    for (int k = 0; k < blocks; ++k)
        reedSolomonEncode(dataCodewords.data() + blockStart[k], blockStart[k + 1] - blockStart[k],
                          b.ecPerBlock, ecAll.data() + static_cast<std::size_t>(k) * b.ecPerBlock);
    out.reserveBits(size * size);
    int longest = std::max<int>(b.data1, b.data2);
    for (int i = 0; i < longest; ++i)
        for (int k = 0; k < blocks; ++k)
            if (blockStart[k] + i < blockStart[k + 1])
                out.put(dataCodewords[static_cast<std::size_t>(blockStart[k] + i)], 8);
    for (int i = 0; i < b.ecPerBlock; ++i)
        for (int k = 0; k < blocks; ++k)
            out.put(ecAll[static_cast<std::size_t>(k) * b.ecPerBlock + i], 8);
    return out;
}

} // namespace etiqora::qr
