// Mask application and evaluation: the two-stage choice of Models 1 and 2 and the Micro QR edge rule.
#include "symbols/qrcode/qr_mask.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "symbols/qrcode/qr_format.h"

namespace etiqora::qr {

namespace {

// The modules under pattern P, one byte each (1 = dark): data modules inverted where the pattern says.
// Specialised per pattern so that the pattern's arithmetic is folded into the loop.
template <int P> void maskInto(const Grid& grid, std::uint8_t* out) {
    int n = grid.size;
    const std::uint8_t* cells = grid.cells.data();
    for (int i = 0; i < n; ++i, cells += n, out += n)
        for (int j = 0; j < n; ++j) {
            std::uint8_t c = cells[j];
            out[j] =
                static_cast<std::uint8_t>((c & Grid::Dark) ^ (!(c & Grid::Function) && maskBit(P, i, j)));
        }
}

void maskInto(const Grid& grid, int pattern, std::uint8_t* out) {
    switch (pattern) {
    case 0:
        maskInto<0>(grid, out);
        break;
    case 1:
        maskInto<1>(grid, out);
        break;
    case 2:
        maskInto<2>(grid, out);
        break;
    case 3:
        maskInto<3>(grid, out);
        break;
    case 4:
        maskInto<4>(grid, out);
        break;
    case 5:
        maskInto<5>(grid, out);
        break;
    case 6:
        maskInto<6>(grid, out);
        break;
    default:
        maskInto<7>(grid, out);
        break;
    }
}

} // namespace

void applyMask(Grid& grid, int pattern) {
    std::vector<std::uint8_t> masked(grid.cells.size());
    maskInto(grid, pattern, masked.data());
    for (std::size_t k = 0; k < masked.size(); ++k)
        grid.cells[k] = static_cast<std::uint8_t>((grid.cells[k] & Grid::Function) | masked[k]);
}

int blockScore(const std::vector<std::uint8_t>& m, int n) {
    int blocks = 0;
    for (int i = 0; i + 1 < n; ++i) {
        const std::uint8_t* a = m.data() + static_cast<std::size_t>(i) * n;
        const std::uint8_t* b = a + n;
        for (int j = 0; j + 1 < n; ++j) {
            int sum = a[j] + a[j + 1] + b[j] + b[j + 1];
            blocks += sum == 0 || sum == 4;
        }
    }
    return 20888 - 3 * blocks;
}

namespace {

// Runs of five or more and 1:1:3:1:1 patterns along one line of n modules, `step` apart.
int linePenalty(const std::uint8_t* line, int n, std::size_t step) {
    int penalty = 0, run = 0;
    unsigned window = 0, previous = 2;
    for (int k = 0; k < n; ++k) {
        unsigned v = line[static_cast<std::size_t>(k) * step];
        if (v == previous) {
            ++run;
        } else {
            if (run >= 5) penalty += run - 2;
            run = 1;
            previous = v;
        }
        window = ((window << 1) | v) & 0x7F;
        if (k >= 6 && window == 0x5D) penalty += 40; // dark, light, dark x 3, light, dark
    }
    if (run >= 5) penalty += run - 2;
    return penalty;
}

} // namespace

int secondStagePenalty(const std::vector<std::uint8_t>& m, int n) {
    int penalty = 0;
    for (int i = 0; i < n; ++i) {
        penalty += linePenalty(m.data() + static_cast<std::size_t>(i) * n, n, 1);
        penalty += linePenalty(m.data() + i, n, static_cast<std::size_t>(n));
    }
    int dark = 0;
    for (std::uint8_t v : m)
        dark += v;
    int percent = dark / std::max(n * n / 100, 1);
    penalty += 10 * std::abs((percent - 50) / 5);
    return penalty;
}

namespace {

// The symbol with the mask and its format information, one byte per module, 1 = dark.
void maskedModules(const Grid& grid, QrModel model, int version, QrEcLevel level, int pattern,
                   std::vector<std::uint8_t>& out) {
    out.resize(grid.cells.size());
    maskInto(grid, pattern, out.data());
    writeFormatInfo(out.data(), grid.size, model, version, level, pattern);
}

} // namespace

int chooseMask(const Grid& grid, QrModel model, int version, QrEcLevel level) {
    std::vector<std::uint8_t> modules;
    // Stage 1: the three best block scores; a later mask displaces an earlier one only when strictly better.
    std::array<int, 3> best{-1, -1, -1};
    std::array<int, 3> bestScore{};
    int kept = 0;
    for (int p = 0; p < 8; ++p) {
        maskedModules(grid, model, version, level, p, modules);
        int score = blockScore(modules, grid.size);
        int pos = kept;
        while (pos > 0 && score > bestScore[pos - 1])
            --pos;
        if (pos >= 3) continue;
        for (int k = std::min(kept, 2); k > pos; --k) {
            best[k] = best[k - 1];
            bestScore[k] = bestScore[k - 1];
        }
        best[pos] = p;
        bestScore[pos] = score;
        kept = std::min(kept + 1, 3);
    }
    // Stage 2: the final score of each kept mask; ties stay with the earlier rank.
    int winner = best[0], winnerScore = 0;
    for (int k = 0; k < kept; ++k) {
        maskedModules(grid, model, version, level, best[k], modules);
        int score = bestScore[k] - secondStagePenalty(modules, grid.size);
        if (k == 0 || score > winnerScore) {
            winner = best[k];
            winnerScore = score;
        }
    }
    return winner;
}

int chooseMicroMask(const Grid& grid) {
    int n = grid.size, winner = 0, winnerScore = -1;
    for (int ref = 0; ref < 4; ++ref) {
        int pattern = MicroMaskPattern[ref];
        auto darkAfterMask = [&](int x, int y) {
            return grid.dark(x, y) != (!grid.isFunction(x, y) && maskBit(pattern, y, x));
        };
        int sum1 = 0, sum2 = 0;
        for (int k = 1; k < n; ++k) {
            sum1 += darkAfterMask(n - 1, k);
            sum2 += darkAfterMask(k, n - 1);
        }
        int score = 16 * std::min(sum1, sum2) + std::max(sum1, sum2);
        if (score > winnerScore) {
            winner = ref;
            winnerScore = score;
        }
    }
    return winner;
}

} // namespace etiqora::qr
