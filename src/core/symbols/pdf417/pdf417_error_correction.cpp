// PDF417 error correction: Reed-Solomon codewords over GF(929) (ISO/IEC 15438, 5.7 and Annex F).
#include "symbols/pdf417/pdf417_error_correction.h"

#include <array>

namespace etiqora {
namespace {

constexpr std::uint32_t Prime = 929;
constexpr int TotalCoefficients = (2 << (Pdf417MaxEcLevel + 1)) - 2; // 2 + 4 + ... + 512

// The generator polynomials g(x) = (x - 3)(x - 3^2)...(x - 3^k) of every level, without their leading
// x^k term, stored negated (929 - a) so that the encoder loop only adds. Level L starts at offset
// 2^(L+1) - 2, coefficient j being that of x^j.
constexpr std::array<std::uint16_t, TotalCoefficients> makeGenerators() {
    std::array<std::uint16_t, TotalCoefficients> table{};
    for (int level = 0; level <= Pdf417MaxEcLevel; ++level) {
        const int k = 2 << level;
        std::array<std::uint32_t, 513> g{}; // g[j] is the coefficient of x^j
        g[0] = 1;
        std::uint32_t root = 1;
        for (int m = 1; m <= k; ++m) {
            root = root * 3 % Prime;
            // Multiply by (x - root).
            for (int j = m; j >= 1; --j) g[j] = (g[j - 1] + (Prime - root) * g[j] % Prime) % Prime;
            g[0] = (Prime - root) * g[0] % Prime;
        }
        for (int j = 0; j < k; ++j) table[(k - 2) + j] = static_cast<std::uint16_t>((Prime - g[j]) % Prime);
    }
    return table;
}
constexpr auto NegatedGenerators = makeGenerators();

} // namespace

void writePdf417ErrorCorrection(std::vector<std::uint16_t>& codewords, int dataCount, int level) {
    const int k = pdf417EcCodewords(level);
    const std::uint16_t* neg = NegatedGenerators.data() + (k - 2);
    // r holds the remainder of D(x) x^k divided by g(x); the symbol carries its negation, so that the
    // whole codeword polynomial is a multiple of g(x).
    std::array<std::uint32_t, 512> r{};
    for (int i = 0; i < dataCount; ++i) {
        const std::uint32_t f = (codewords[i] + r[k - 1]) % Prime;
        for (int j = k - 1; j >= 1; --j) r[j] = (r[j - 1] + f * neg[j]) % Prime;
        r[0] = f * neg[0] % Prime;
    }
    for (int j = 0; j < k; ++j)
        codewords[dataCount + j] = static_cast<std::uint16_t>((Prime - r[k - 1 - j]) % Prime);
}

} // namespace etiqora
