// Aztec option codes mapped onto libzint, with the error-correction percentage turned into a layer count.
#include "symbols/zint/aztec.h"

#include <zint.h>

#include <array>

#include "symbols/zint/aztec_bits.h"
#include "symbols/zint/zint_raster.h"

namespace etiqora {

namespace {

// Data capacity in bits (codewords x codeword size) of compact 1-4 and full-range 1-32 layer symbols,
// ISO/IEC 24778 Table 1.
constexpr std::array<unsigned, 36> capacityBits = {
    102,   240,   306,   456,                                                          // compact
    126,   288,   480,   704,   960,   1248,  1568,  1920,  2300, 2720,  3160,  3640,  // full 1-12
    4160,  4700,  5280,  5880,  6520,  7200,  7900,  8640,  9400, 10200, 11040, 11904, // full 13-24
    12792, 13728, 14688, 15672, 16704, 17760, 18840, 19968,                            // full 25-32
};

} // namespace

AztecOption decodeAztecOption(int code) {
    using K = AztecOption::Kind;
    if (code == 0) return {K::Automatic, 0};
    if (code >= 1 && code <= 99) return {K::Percentage, code};
    if (code >= 101 && code <= 104) return {K::Compact, code - 100};
    if (code >= 201 && code <= 232) return {K::Full, code - 200};
    if (code == 300) return {K::Rune, 0};
    return {K::Invalid, 0};
}

unsigned aztecCapacityBits(int sizeNumber) {
    if (sizeNumber < 1 || sizeNumber > static_cast<int>(capacityBits.size())) return 0;
    return capacityBits[static_cast<std::size_t>(sizeNumber - 1)];
}

std::optional<int> aztecSizeForPercentage(unsigned bits, unsigned percent) {
    if (percent < 1 || percent > 99) return std::nullopt;
    // Unsigned, truncating, as the sizes were always chosen; 64 bits so long data cannot wrap.
    const unsigned long long needed =
        static_cast<unsigned long long>(bits) * (300 + percent) / (200 - 2 * percent);
    for (std::size_t i = 0; i < capacityBits.size(); ++i)
        if (capacityBits[i] > needed) return static_cast<int>(i + 1);
    return std::nullopt;
}

std::optional<Bitmap> encodeAztec(std::string_view data, int optionCode, bool gs1) {
    using K = AztecOption::Kind;
    const AztecOption option = decodeAztecOption(optionCode);
    ZintRequest request;
    request.symbology = BARCODE_AZTEC;
    request.gs1 = gs1;
    switch (option.kind) {
    case K::Invalid:
        return std::nullopt;
    case K::Automatic:
        break;
    case K::Compact:
        request.option2 = option.value;
        break;
    case K::Full:
        request.option2 = option.value + 4;
        break;
    case K::Rune:
        request.symbology = BARCODE_AZRUNE;
        request.gs1 = false;
        break;
    case K::Percentage: {
        const std::string_view text = data.substr(0, data.find('\0'));
        auto size = aztecSizeForPercentage(aztecBitCount(text, gs1), static_cast<unsigned>(option.value));
        if (!size) return std::nullopt;
        request.option2 = *size;
        break;
    }
    }
    return zintRender(request, data);
}

Bitmap aztecErrorSymbol() {
    ZintRequest request;
    request.symbology = BARCODE_AZTEC;
    // A fixed text the library always encodes; an empty bitmap would only hide a broken library.
    return zintRender(request, AztecErrorText).value_or(Bitmap());
}

} // namespace etiqora
