// Reading PCX and monochrome BMP files into the program's one graphic form, and the file-open preview.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "document/figure.h"
#include "raster/bitmap.h"

namespace etiqora {

// Message table labels of the load failures (shown with the caption ErrorLb).
namespace picture_message {
inline constexpr std::string_view FileTooBig = "FileTooBigLb";
inline constexpr std::string_view NotMonochrome = "NotBWLb";
inline constexpr std::string_view SizeTooBig = "SizeTooBigLb";
inline constexpr std::string_view InvalidFile = "InvalidFileLb";
inline constexpr std::string_view CantOpenFile = "CantOpenFileLb";
} // namespace picture_message

namespace picture_limits {
inline constexpr std::size_t PcxMinFile = 130, PcxMaxFile = 65152, PcxPreviewMaxFile = 262272;
inline constexpr std::size_t BmpMinFile = 128, BmpMaxFile = 524288;
inline constexpr std::size_t MaxEncodedRows = 65152; // run-length data built from a BMP
inline constexpr int MaxHeight = 1600, MaxPcxBytesPerLine = 126, MaxBmpWidth = 1007;
} // namespace picture_limits

// A loaded graphic: the whole PCX file (128-byte header, then the run-length rows), or the label of
// the message that says why it could not be loaded.
struct GraphicLoad {
    std::vector<std::uint8_t> pcx;
    std::string_view error; // empty on success
    bool ok() const { return error.empty(); }
};

// By the first bytes: 10 a PCX file, "BM" a BMP file, anything else InvalidFileLb.
GraphicLoad readGraphic(std::span<const std::uint8_t> file);
GraphicLoad readPcxGraphic(std::span<const std::uint8_t> file);
GraphicLoad readBmpGraphic(std::span<const std::uint8_t> file);
// Reads the file and then readGraphic; CantOpenFileLb when it cannot be read.
GraphicLoad loadGraphicFile(const std::filesystem::path& path);

// The transfer buffer form: the PCX file's length as 16 bits little-endian, then the file.
std::vector<std::uint8_t> transferBuffer(std::span<const std::uint8_t> pcx);

// The graphic a picture figure takes: a new block (shareCount 1) and the size from the header.
struct CurrentGraphic {
    std::shared_ptr<PictureBlock> block;
    int width = 0;
    int height = 0;
    std::uint16_t dataSize() const { return block ? static_cast<std::uint16_t>(block->bytes.size()) : 0; }
};
// From a PCX file (a loaded one, or one read back from the printer); nothing when the header cannot
// describe a picture (shorter than 128 bytes, bytes per line 0 or past 255, width or height not
// 1..65535, block past 65535 bytes).
std::optional<CurrentGraphic> makeCurrentGraphic(std::span<const std::uint8_t> pcx);

// The file-open preview of a PCX file: the loader's checks with files up to 262272 bytes, decoded into
// a bitmap (bit set = black). Nothing when the file cannot be shown.
std::optional<Bitmap> decodePcxPreview(std::span<const std::uint8_t> file);

// The size at which a picture is shown in a preview pane: full size when it fits into the pane less
// 8 dots each way, else scaled down to fit with its proportions kept.
struct PreviewSize {
    int width = 0;
    int height = 0;
};
PreviewSize fitPreview(int width, int height, int paneWidth, int paneHeight);

} // namespace etiqora
