// One drawable object of the label: kind, flags, payload and what it owns outside the payload.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/figure_kind.h"
#include "document/figure_payload.h"

namespace etiqora {

// Flag bits of a figure.
enum FigureFlag : std::uint8_t {
    Selected = 1,        // the figure is selected
    WasSelected = 4,     // selected when the current mouse press began
    Hit = 8,             // under the pointer or inside the rubber band
    Rotated = 16,        // this picture's shared block was already turned in the current rotation
    PictureWritten = 128 // a picture of the same name was already written in the current save
};

// The compressed bitmap shared by all pictures of one name: byte 0 the number of pictures that refer
// to it, byte 1 the bytes per row, then the compressed rows.
struct PictureBlock {
    std::vector<std::uint8_t> bytes;

    std::uint8_t shareCount() const { return bytes.empty() ? 0 : bytes[0]; }
    void setShareCount(std::uint8_t n) {
        if (!bytes.empty()) bytes[0] = n;
    }
    std::uint8_t bytesPerRow() const { return bytes.size() < 2 ? 0 : bytes[1]; }
};

struct Figure {
    FigureKind kind = FigureKind::Text;
    std::uint8_t flags = 0;
    std::uint8_t copyMark = 0;
    FigurePayload payload;

    // Text and TrueTypeText: the user's text as typed (UTF-16), at most 127 units.
    std::u16string text;
    // Pdf417, QrCode, Aztec, DataMatrix: the data in command syntax and printer encoding.
    std::string data;
    // DownloadedFont: the font in the printer's soft-font layout.
    std::vector<std::uint8_t> fontData;
    // Picture: the block shared with every picture of the same name.
    std::shared_ptr<PictureBlock> block;

    bool has(FigureFlag flag) const { return (flags & flag) != 0; }
    void set(FigureFlag flag, bool on) {
        flags = on ? static_cast<std::uint8_t>(flags | flag) : static_cast<std::uint8_t>(flags & ~flag);
    }
};

} // namespace etiqora
