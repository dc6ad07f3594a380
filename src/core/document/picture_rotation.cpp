// Picture blocks: decoding and encoding the run-length rows, and turning a block clockwise.
#include "document/picture_rotation.h"

#include <algorithm>

namespace etiqora {

namespace {
constexpr std::uint8_t RunMark = 0xC0;
constexpr int MaxRun = 63;
} // namespace

Bitmap decodePictureRows(const PictureBlock& block, int width, int height) {
    Bitmap image(std::max(width, 0), std::max(height, 0));
    const int bytesPerRow = block.bytesPerRow();
    if (image.empty() || bytesPerRow == 0) return image;

    // Decode into a white buffer first, so a short or damaged block can never write past it.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(bytesPerRow) * height, 0xFF);
    std::size_t out = 0;
    const auto& b = block.bytes;
    for (std::size_t i = 2; i < b.size() && out < rows.size();) {
        std::uint8_t v = b[i++];
        int count = 1;
        if (v >= RunMark) {
            count = v & MaxRun;
            if (i >= b.size()) break;
            v = b[i++];
        }
        for (int k = 0; k < count && out < rows.size(); ++k) rows[out++] = v;
    }
    const int usedBytes = std::min(bytesPerRow, (width + 7) / 8);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = &rows[static_cast<std::size_t>(y) * bytesPerRow];
        for (int k = 0; k < usedBytes; ++k) {
            std::uint8_t black = static_cast<std::uint8_t>(~row[k]);
            for (int bit = 0; black && bit < 8; ++bit)
                if (black & (0x80 >> bit)) image.setPixel(k * 8 + bit, y, true);
        }
    }
    return image;
}

std::vector<std::uint8_t> encodePictureRows(const Bitmap& image, int bytesPerRow) {
    std::vector<std::uint8_t> out;
    std::vector<std::uint8_t> row(bytesPerRow);
    for (int y = 0; y < image.height(); ++y) {
        std::fill(row.begin(), row.end(), 0xFF);
        std::vector<std::uint8_t> packed = image.packedRow(y);
        for (std::size_t k = 0; k < packed.size() && k < row.size(); ++k)
            row[k] = static_cast<std::uint8_t>(~packed[k]);
        // packedRow leaves the padding bits 0 (white in the bitmap); inverted they are already 1.
        for (int i = 0; i < bytesPerRow;) {
            int run = 1;
            while (i + run < bytesPerRow && run < MaxRun && row[i + run] == row[i]) ++run;
            bool last = i + run == bytesPerRow;
            if (run == 1 && row[i] < (last ? 64 : 100)) {
                out.push_back(row[i]);
            } else {
                out.push_back(static_cast<std::uint8_t>(RunMark + run));
                out.push_back(row[i]);
            }
            i += run;
        }
    }
    return out;
}

PictureBlock rotatePictureBlock(const PictureBlock& block, int width, int height) {
    // Sizes come from the figure and may be damaged; a picture beyond any label is cut, not allocated.
    constexpr int MaxSide = 8192;
    Bitmap turned = decodePictureRows(block, std::min(width, MaxSide), std::min(height, MaxSide)).rotated(1);
    const int bytesPerRow = ((height + 15) / 16) * 2;
    PictureBlock result;
    result.bytes.push_back(block.shareCount());
    result.bytes.push_back(static_cast<std::uint8_t>(bytesPerRow));
    std::vector<std::uint8_t> rows = encodePictureRows(turned, bytesPerRow);
    result.bytes.insert(result.bytes.end(), rows.begin(), rows.end());
    return result;
}

} // namespace etiqora
