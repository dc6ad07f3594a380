// Record letters and names of the figure kinds.
#include "document/figure_kind.h"

namespace etiqora {

namespace {

struct KindInfo {
    char letter;
    std::string_view name;
};

constexpr KindInfo kinds[FigureKindCount] = {
    {'A', "Text"},    {'B', "Barcode"},        {'R', "Bar"},    {'L', "Line"},     {'X', "Box"},
    {'G', "Picture"}, {'E', "DownloadedFont"}, {'b', "Pdf417"}, {'q', "QrCode"},   {'x', "RoundBox"},
    {'K', "Ellipse"}, {'a', "Aztec"},          {'d', "DataMatrix"}, {'t', "TrueTypeText"},
};

} // namespace

char recordLetter(FigureKind kind) { return kinds[static_cast<int>(kind)].letter; }

std::string_view kindName(FigureKind kind) { return kinds[static_cast<int>(kind)].name; }

std::optional<FigureKind> kindFromRecordLetter(char letter) {
    for (int k = 0; k < FigureKindCount; ++k)
        if (kinds[k].letter == letter) return static_cast<FigureKind>(k);
    return std::nullopt;
}

} // namespace etiqora
