// PDF417 error correction: Reed-Solomon codewords over GF(929) (ISO/IEC 15438, 5.7 and Annex F).
#include "symbols/pdf417/pdf417_error_correction.h"

#include <array>

namespace etiqora {
namespace {

constexpr std::uint32_t Prime = 929;
constexpr int TotalCoefficients = (2 << (Pdf417MaxEcLevel + 1)) - 2; // 2 + 4 + ... + 512

// The generator polynomials g(x) = (x - 3)(x - 3^2)...(x - 3^k) of every level, without their leading
// x^k term, negated (929 - a) so that the division only adds, and highest power first. Level L starts at
// offset 2^(L+1) - 2; its entry t is the negated coefficient of x^(k - 1 - t). Some 175000 steps: too
// many for every compiler's constant evaluation, so the table is built once, on first use.
std::array<std::uint16_t, TotalCoefficients> makeGenerators() {
    std::array<std::uint16_t, TotalCoefficients> table{};
    for (int level = 0; level <= Pdf417MaxEcLevel; ++level) {
        const int k = 2 << level;
        std::array<std::uint32_t, 513> g{}; // g[j] is the coefficient of x^j
        g[0] = 1;
        std::uint32_t root = 1;
        for (int m = 1; m <= k; ++m) {
            root = root * 3 % Prime;
            // Multiply by (x - root).
            for (int j = m; j >= 1; --j)
                g[j] = (g[j - 1] + (Prime - root) * g[j] % Prime) % Prime;
            g[0] = (Prime - root) * g[0] % Prime;
        }
        for (int t = 0; t < k; ++t)
            table[(k - 2) + t] = static_cast<std::uint16_t>((Prime - g[k - 1 - t]) % Prime);
    }
    return table;
}
const std::array<std::uint16_t, TotalCoefficients>& negatedGenerators() {
    static const auto table = makeGenerators(); // initialised once, thread-safe
    return table;
}

} // namespace

#if defined(__GNUC__) && !defined(__clang__)
// The inner multiply-add is the hot loop of the whole encoder; it vectorises well.
__attribute__((optimize("tree-vectorize")))
#endif
void writePdf417ErrorCorrection(std::vector<std::uint16_t>& codewords, int dataCount, int level) {
    const int k = pdf417EcCodewords(level);
    const std::uint16_t* gen = negatedGenerators().data() + (k - 2);
    // Long division of D(x) x^k by g(x), in place: acc[i] collects what the division has added to the
    // position of codeword i. The additions are reduced only when a position is consumed: a position
    // receives at most k products below 929^2, so 512 of them stay below 2^32.
    std::array<std::uint32_t, 929 + 512> local{};
    std::vector<std::uint32_t> large; // only for callers with more codewords than a symbol holds
    std::uint32_t* acc = local.data();
    if (static_cast<std::size_t>(dataCount) + k > local.size()) {
        large.assign(static_cast<std::size_t>(dataCount) + k, 0);
        acc = large.data();
    }
    for (int i = 0; i < dataCount; ++i) {
        const std::uint32_t f = (codewords[i] + acc[i]) % Prime;
        std::uint32_t* a = acc + i + 1;
        for (int t = 0; t < k; ++t)
            a[t] += f * gen[t];
    }
    // The remainder sits after the data; the symbol carries its negation, so that the whole codeword
    // polynomial is a multiple of g(x).
    for (int t = 0; t < k; ++t)
        codewords[dataCount + t] = static_cast<std::uint16_t>((Prime - acc[dataCount + t] % Prime) % Prime);
}

} // namespace etiqora
