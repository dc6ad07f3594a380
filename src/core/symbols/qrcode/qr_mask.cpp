// Mask application and evaluation: the two-stage choice of Models 1 and 2 and the Micro QR edge rule.
#include "symbols/qrcode/qr_mask.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "symbols/qrcode/qr_format.h"

namespace etiqora::qr {

void applyMask(Grid& grid, int pattern) {
    int n = grid.size;
    for (int i = 0; i < n; ++i) {
        std::uint8_t* row = grid.cells.data() + static_cast<std::size_t>(i) * n;
        for (int j = 0; j < n; ++j)
            if (!(row[j] & Grid::Function) && maskBit(pattern, i, j)) row[j] ^= Grid::Dark;
    }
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

// Penalty of one line (row or column) read through `at(k)`.
template <typename At>
int linePenalty(int n, At at) {
    int penalty = 0;
    int run = 1;
    for (int k = 1; k <= n; ++k) {
        if (k < n && at(k) == at(k - 1)) {
            ++run;
            continue;
        }
        if (run >= 5) penalty += 3 + (run - 5);
        run = 1;
    }
    // dark, light, dark x 3, light, dark
    for (int k = 0; k + 7 <= n; ++k)
        if (at(k) && !at(k + 1) && at(k + 2) && at(k + 3) && at(k + 4) && !at(k + 5) && at(k + 6)) penalty += 40;
    return penalty;
}

} // namespace

int secondStagePenalty(const std::vector<std::uint8_t>& m, int n) {
    int penalty = 0;
    for (int i = 0; i < n; ++i) {
        const std::uint8_t* row = m.data() + static_cast<std::size_t>(i) * n;
        penalty += linePenalty(n, [row](int k) { return row[k]; });
        const std::uint8_t* col = m.data() + i;
        penalty += linePenalty(n, [col, n](int k) { return col[static_cast<std::size_t>(k) * n]; });
    }
    int dark = 0;
    for (std::uint8_t v : m) dark += v;
    int percent = dark / (n * n / 100);
    penalty += 10 * std::abs((percent - 50) / 5);
    return penalty;
}

namespace {

// The symbol with the mask and its format information, one byte per module, 1 = dark.
void maskedModules(const Grid& grid, QrModel model, int version, QrEcLevel level, int pattern,
                   std::vector<std::uint8_t>& out) {
    Grid work = grid;
    applyMask(work, pattern);
    writeFormatInfo(work, model, version, level, pattern);
    out.resize(work.cells.size());
    for (std::size_t k = 0; k < out.size(); ++k) out[k] = work.cells[k] & Grid::Dark;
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
        while (pos > 0 && score > bestScore[pos - 1]) --pos;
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
        auto darkAfterMask = [&](int x, int y) { return grid.dark(x, y) != (!grid.isFunction(x, y) && maskBit(pattern, y, x)); };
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
