// Placement of the format and version information bits.
#include "symbols/qrcode/qr_format.h"

namespace etiqora::qr {

std::uint16_t formatInfo(QrModel model, int version, QrEcLevel level, int mask) {
    if (model == QrModel::Micro)
        return bch15(microSymbolNumber(version, level) << 2 | static_cast<unsigned>(mask)) ^ FormatMaskMicro;
    std::uint16_t xorMask = model == QrModel::Model1 ? FormatMaskModel1 : FormatMaskModel2;
    return bch15(levelBits(level) << 3 | static_cast<unsigned>(mask)) ^ xorMask;
}

void writeFormatInfo(Grid& grid, QrModel model, int version, QrEcLevel level, int mask) {
    std::uint16_t f = formatInfo(model, version, level, mask);
    auto bit = [f](int i) { return ((f >> i) & 1) != 0; };
    int n = grid.size;
    if (model == QrModel::Micro) {
        for (int i = 0; i < 8; ++i) grid.setFunction(1 + i, 8, bit(14 - i));
        for (int i = 0; i < 7; ++i) grid.setFunction(8, 7 - i, bit(6 - i));
        return;
    }
    // Around the top left finder: bits 14..9 along row 8, then round the corner and up column 8.
    for (int i = 0; i < 6; ++i) grid.setFunction(i, 8, bit(14 - i));
    grid.setFunction(7, 8, bit(8));
    grid.setFunction(8, 8, bit(7));
    grid.setFunction(8, 7, bit(6));
    for (int i = 0; i < 6; ++i) grid.setFunction(8, i, bit(i));
    // Second copy: bits 14..8 up from the bottom of column 8, bits 7..0 along row 8 at the right.
    for (int i = 0; i < 7; ++i) grid.setFunction(8, n - 1 - i, bit(14 - i));
    for (int i = 0; i < 8; ++i) grid.setFunction(n - 8 + i, 8, bit(7 - i));
}

void writeVersionInfo(Grid& grid, int version) {
    if (version < 7) return;
    std::uint32_t v = versionInfoBits(version);
    int n = grid.size;
    for (int i = 0; i < 18; ++i) {
        bool dark = (v >> i) & 1;
        grid.setFunction(i / 3, n - 11 + i % 3, dark);
        grid.setFunction(n - 11 + i % 3, i / 3, dark);
    }
}

} // namespace etiqora::qr
