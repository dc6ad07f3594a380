// PDF417 row structure: row indicators and the module matrix built from the codewords.
#include "symbols/pdf417/pdf417_patterns.h"

#include <cstring>

namespace etiqora {
namespace {

// Eight modules at a time: entry b holds the bits of b, most significant first, as bytes 0/1.
constexpr std::array<std::array<std::uint8_t, 8>, 256> makeByteSpread() {
    std::array<std::array<std::uint8_t, 8>, 256> t{};
    for (int b = 0; b < 256; ++b)
        for (int i = 0; i < 8; ++i)
            t[static_cast<std::size_t>(b)][static_cast<std::size_t>(i)] = (b >> (7 - i)) & 1;
    return t;
}
constexpr auto ByteSpread = makeByteSpread();

// Writes the `count` (17 or 18) modules of `pattern` (first module in bit count - 1) as bytes 0/1.
inline std::uint8_t* putPattern(std::uint8_t* out, std::uint32_t pattern, int count) {
    int rest = count;
    while (rest >= 8) {
        rest -= 8;
        std::memcpy(out, ByteSpread[(pattern >> rest) & 0xffu].data(), 8);
        out += 8;
    }
    for (int b = rest - 1; b >= 0; --b)
        *out++ = static_cast<std::uint8_t>((pattern >> b) & 1u);
    return out;
}

} // namespace

int pdf417LeftIndicator(int row, int rows, int dataColumns, int ecLevel) {
    const int base = 30 * (row / 3);
    switch (row % 3) {
    case 0:
        return base + (rows - 1) / 3;
    case 1:
        return base + 3 * ecLevel + (rows - 1) % 3;
    default:
        return base + dataColumns - 1;
    }
}

int pdf417RightIndicator(int row, int rows, int dataColumns, int ecLevel) {
    const int base = 30 * (row / 3);
    switch (row % 3) {
    case 0:
        return base + dataColumns - 1;
    case 1:
        return base + (rows - 1) / 3;
    default:
        return base + 3 * ecLevel + (rows - 1) % 3;
    }
}

void buildPdf417Modules(Pdf417Symbol& symbol) {
    const int width = symbol.modulesPerRow();
    symbol.modules.resize(static_cast<std::size_t>(symbol.rows) * width);
    std::uint8_t* out = symbol.modules.data();
    const std::uint16_t* cw = symbol.codewords.data();
    for (int row = 0; row < symbol.rows; ++row) {
        out = putPattern(out, Pdf417StartPattern, Pdf417CodewordModules);
        const int left = pdf417LeftIndicator(row, symbol.rows, symbol.dataColumns, symbol.ecLevel);
        out = putPattern(out, pdf417CodewordPattern(row, left), Pdf417CodewordModules);
        for (int c = 0; c < symbol.dataColumns; ++c)
            out = putPattern(out, pdf417CodewordPattern(row, *cw++), Pdf417CodewordModules);
        const int right = pdf417RightIndicator(row, symbol.rows, symbol.dataColumns, symbol.ecLevel);
        out = putPattern(out, pdf417CodewordPattern(row, right), Pdf417CodewordModules);
        out = putPattern(out, Pdf417StopPattern, Pdf417StopModules);
    }
}

} // namespace etiqora
