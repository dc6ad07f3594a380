// Reed-Solomon encoding with generator polynomials built at compile time.
#include "symbols/qrcode/qr_reed_solomon.h"

#include <algorithm>

namespace etiqora::qr {

namespace {

// Generator polynomials of degree 1..MaxEcCodewords, coefficients as logarithms, highest power first
// without the leading 1: Generators[n][0..n-1]; ZeroCoef marks a zero coefficient.
constexpr std::uint8_t ZeroCoef = 255;

struct GeneratorTable {
    std::array<std::array<std::uint8_t, MaxEcCodewords>, MaxEcCodewords + 1> logCoef{};
};

constexpr GeneratorTable Generators = [] {
    GeneratorTable t;
    std::array<std::uint8_t, MaxEcCodewords + 1> g{}; // g[0] is the highest power
    g[0] = 1;
    int degree = 0;
    for (int n = 1; n <= MaxEcCodewords; ++n) {
        // g *= (x - alpha^(n-1))
        std::uint8_t root = Gf.exp[n - 1];
        g[degree + 1] = 0;
        for (int i = degree + 1; i >= 1; --i)
            g[i] = static_cast<std::uint8_t>(g[i] ^ gfMul(g[i - 1], root));
        ++degree;
        for (int i = 0; i < n; ++i)
            t.logCoef[n][i] = g[i + 1] == 0 ? ZeroCoef : static_cast<std::uint8_t>(Gf.log[g[i + 1]]);
    }
    return t;
}();

} // namespace

void reedSolomonEncode(const std::uint8_t* data, int dataCount, int ecCount, std::uint8_t* ec) {
    const auto& gen = Generators.logCoef[ecCount];
    std::fill(ec, ec + ecCount, std::uint8_t{0});
    for (int i = 0; i < dataCount; ++i) {
        std::uint8_t factor = data[i] ^ ec[0];
        std::copy(ec + 1, ec + ecCount, ec);
        ec[ecCount - 1] = 0;
        if (factor == 0) continue;
        int lf = Gf.log[factor];
        for (int j = 0; j < ecCount; ++j)
            if (gen[j] != ZeroCoef) ec[j] ^= Gf.exp[gen[j] + lf];
    }
}

} // namespace etiqora::qr
