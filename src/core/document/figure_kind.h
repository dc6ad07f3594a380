// The kinds of figure a label holds, with their record letters in the label file.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace etiqora {

enum class FigureKind : std::int32_t {
    Text = 0,
    Barcode = 1,
    Bar = 2,
    Line = 3,
    Box = 4,
    Picture = 5,
    DownloadedFont = 6,
    Pdf417 = 7,
    QrCode = 8,
    RoundBox = 9,
    Ellipse = 10,
    Aztec = 11,
    DataMatrix = 12,
    TrueTypeText = 13,
};

inline constexpr int FigureKindCount = 14;

// The letter that starts the kind's record in the label file.
char recordLetter(FigureKind kind);
std::optional<FigureKind> kindFromRecordLetter(char letter);
// The kind's name as the code uses it ("Text", "Barcode", ...).
std::string_view kindName(FigureKind kind);

} // namespace etiqora
