// Placement of the format and version information bits.
#include "symbols/qrcode/qr_format.h"

namespace etiqora::qr {

std::uint16_t formatInfo(QrModel model, int version, QrEcLevel level, int mask) {
    if (model == QrModel::Micro)
        return bch15(microSymbolNumber(version, level) << 2 | static_cast<unsigned>(mask)) ^ FormatMaskMicro;
    std::uint16_t xorMask = model == QrModel::Model1 ? FormatMaskModel1 : FormatMaskModel2;
    return bch15(levelBits(level) << 3 | static_cast<unsigned>(mask)) ^ xorMask;
}

namespace {

// Calls set(x, y, dark) for every format information module.
template <typename Set> void placeFormat(std::uint16_t f, int n, bool micro, Set&& set) {
    auto bit = [f](int i) { return ((f >> i) & 1) != 0; };
    if (micro) {
        for (int i = 0; i < 8; ++i)
            set(1 + i, 8, bit(14 - i));
        for (int i = 0; i < 7; ++i)
            set(8, 7 - i, bit(6 - i));
        return;
    }
    // Around the top left finder: bits 14..9 along row 8, then round the corner and up column 8.
    for (int i = 0; i < 6; ++i)
        set(i, 8, bit(14 - i));
    set(7, 8, bit(8));
    set(8, 8, bit(7));
    set(8, 7, bit(6));
    for (int i = 0; i < 6; ++i)
        set(8, i, bit(i));
    // Second copy: bits 14..8 up from the bottom of column 8, bits 7..0 along row 8 at the right.
    for (int i = 0; i < 7; ++i)
        set(8, n - 1 - i, bit(14 - i));
    for (int i = 0; i < 8; ++i)
        set(n - 8 + i, 8, bit(7 - i));
}

} // namespace

void writeFormatInfo(Grid& grid, QrModel model, int version, QrEcLevel level, int mask) {
    placeFormat(formatInfo(model, version, level, mask), grid.size, model == QrModel::Micro,
                [&](int x, int y, bool dark) { grid.setFunction(x, y, dark); });
}

void writeFormatInfo(std::uint8_t* modules, int size, QrModel model, int version, QrEcLevel level, int mask) {
    placeFormat(formatInfo(model, version, level, mask), size, model == QrModel::Micro,
                [&](int x, int y, bool dark) { modules[static_cast<std::size_t>(y) * size + x] = dark; });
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
