// The 152-byte field block of a figure, kept as bytes, with typed little-endian accessors.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace etiqora {

inline constexpr int PayloadSize = 152;

// A numeric field of type T at a fixed offset of the payload.
template <typename T>
struct PayloadField {
    std::uint16_t offset;
};

using I16 = PayloadField<std::int16_t>;
using U16 = PayloadField<std::uint16_t>;
using U8 = PayloadField<std::uint8_t>;

// A NUL-terminated byte string stored inside the payload, at most size - 1 bytes long.
struct InlineString {
    std::uint16_t offset;
    std::uint16_t size;
};

class FigurePayload {
public:
    using Bytes = std::array<std::uint8_t, PayloadSize>;

    const Bytes& bytes() const { return bytes_; }
    Bytes& bytes() { return bytes_; }

    template <typename T>
    T get(PayloadField<T> f) const {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) v |= std::uint32_t{bytes_[f.offset + i]} << (8 * i);
        return static_cast<T>(v);
    }

    template <typename T>
    void set(PayloadField<T> f, T value) {
        auto v = static_cast<std::uint32_t>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i) bytes_[f.offset + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }

    // The bytes up to the first NUL (or the whole field when it has none).
    std::string getString(InlineString f) const;
    // Writes the text and a NUL, cut to size - 1 bytes; the bytes after the NUL stay as they were.
    void setString(InlineString f, std::string_view text);

    bool operator==(const FigurePayload&) const = default;

private:
    Bytes bytes_{};
};

// The fields of each kind at their offsets in the payload (and so in the label file).
namespace text_fields {
inline constexpr I16 x{0}, y{2}, xMul{4}, yMul{6}, font{8}, style{10}, rotation{12}, extent{14};
inline constexpr InlineString data{16, 128};
} // namespace text_fields

namespace barcode_fields {
inline constexpr I16 barcodeType{0}, x{2}, y{4}, height{6}, narrow{8}, wide{10}, humanReadable{12}, rotation{14},
    barsWidth{16}, totalWidth{18};
inline constexpr InlineString data{20, 64};
} // namespace barcode_fields

namespace bar_fields {
inline constexpr I16 x{0}, y{2}, width{4}, height{6}, colour{8};
} // namespace bar_fields

namespace line_fields {
inline constexpr I16 x{0}, y{2}, x2{4}, y2{6}, thickness{8}, colour{10};
} // namespace line_fields

namespace box_fields {
inline constexpr I16 left{0}, top{2}, right{4}, bottom{6}, thickness{8};
} // namespace box_fields

namespace round_box_fields {
inline constexpr I16 left{0}, top{2}, right{4}, bottom{6}, thickness{8}, radius{10};
} // namespace round_box_fields

namespace ellipse_fields {
inline constexpr I16 x{0}, y{2}, radiusX{4}, radiusY{6}, thickness{8};
inline constexpr U8 quadrants{10};
} // namespace ellipse_fields

namespace picture_fields {
inline constexpr I16 x{0}, y{2};
inline constexpr U16 width{4}, height{6}, dataSize{8};
inline constexpr InlineString name{10, 16};
} // namespace picture_fields

namespace downloaded_font_fields {
inline constexpr U16 fontByte0{0}, fontHeight{2}, dataSize{4};
inline constexpr InlineString name{6, 2};
} // namespace downloaded_font_fields

namespace pdf417_fields {
inline constexpr I16 x{0}, y{2};
inline constexpr U16 maxWidth{4}, maxHeight{6}, columns{8}, rows{10};
inline constexpr U8 ecLevel{12}, compaction{13}, position{14}, moduleWidth{15}, moduleHeight{16}, rotation{17};
} // namespace pdf417_fields

namespace qr_code_fields {
inline constexpr I16 x{0}, y{2};
inline constexpr U16 size{4};
inline constexpr U8 ecLevel{6}, version{7}, moduleSize{8}, model{9};
} // namespace qr_code_fields

namespace aztec_fields {
inline constexpr I16 x{0}, y{2};
inline constexpr U16 size{4};
inline constexpr I16 option{6};
inline constexpr U8 moduleSize{8}, gs1{9}, inverse{10};
} // namespace aztec_fields

namespace data_matrix_fields {
inline constexpr I16 x{0}, y{2};
inline constexpr U16 width{4}, height{6};
inline constexpr U8 moduleSize{8}, rows{9}, columns{10}, options{11}, rotation{12};
} // namespace data_matrix_fields

namespace true_type_text_fields {
inline constexpr I16 x{0}, y{2};
inline constexpr U16 width{4}, height{6};
inline constexpr I16 font{8}, style{10}, rotation{12}, extent{14}, spacing{16};
inline constexpr InlineString data{18, 128};
} // namespace true_type_text_fields

} // namespace etiqora
