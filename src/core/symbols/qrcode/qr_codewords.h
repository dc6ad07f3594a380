// The data bit stream (ISO/IEC 18004 7.4), padding, error-correction blocks and interleaving (7.5, 7.6).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "symbols/qrcode/qr_types.h"

namespace etiqora::qr {

// Bits packed most significant first.
class BitStream {
public:
    // The low `count` bits of value (count <= 24), most significant first, a byte's worth at a time.
    void put(std::uint32_t value, int count) {
        while (count > 0) {
            if ((size_ & 7) == 0) bytes_.push_back(0);
            int room = 8 - (size_ & 7), take = count < room ? count : room;
            unsigned chunk = (value >> (count - take)) & ((1u << take) - 1);
            bytes_.back() = static_cast<std::uint8_t>(bytes_.back() | chunk << (room - take));
            size_ += take;
            count -= take;
        }
    }
    void putBit(bool bit) {
        if ((size_ & 7) == 0) bytes_.push_back(0);
        if (bit) bytes_.back() = static_cast<std::uint8_t>(bytes_.back() | (0x80 >> (size_ & 7)));
        ++size_;
    }
    int size() const { return size_; }
    bool bit(int i) const { return (bytes_[static_cast<std::size_t>(i) >> 3] >> (7 - (i & 7))) & 1; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    void reserveBits(int bits) { bytes_.reserve(static_cast<std::size_t>(bits + 7) / 8); }

private:
    std::vector<std::uint8_t> bytes_;
    int size_ = 0;
};

// The data codewords of the symbol: segments with their headers, terminator, zero bits to the codeword
// boundary and the pad codewords 0xEC, 0x11. Micro M1 and M3 end in a 4-bit codeword, kept in the high
// nibble of the last byte. Model 1 streams begin with four 0 bits.
std::vector<std::uint8_t> encodeDataCodewords(std::string_view data, std::span<const QrSegment> segments,
                                              QrModel model, int version, QrEcLevel level);

// The bits placed in the symbol: data and error-correction codewords interleaved by block (the placement
// fills the remainder bits and Model 1 remainder codewords with 0). Micro symbols place the 4-bit
// codeword as 4 bits.
BitStream finalSequence(const std::vector<std::uint8_t>& dataCodewords, QrModel model, int version,
                        QrEcLevel level);

// Kanji mode value of a Shift JIS pair (ISO/IEC 18004 7.4.6).
constexpr int kanjiValue(unsigned char first, unsigned char second) {
    int code = first << 8 | second;
    code -= code <= 0x9FFF ? 0x8140 : 0xC140;
    return (code >> 8) * 0xC0 + (code & 0xFF);
}

} // namespace etiqora::qr
