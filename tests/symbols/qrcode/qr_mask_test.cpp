// Mask evaluation: the penalty terms of the two-stage choice and the Micro QR edge rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "symbols/qrcode/qr_encoder.h"
#include "symbols/qrcode/qr_format.h"
#include "symbols/qrcode/qr_mask.h"
#include "symbols/qrcode/qr_matrix.h"
#include "symbols/qrcode/qr_model1.h"

namespace etiqora {
namespace {

TEST(QrMask, BlockScoreCountsTwoByTwoBlocksOfOneColour) {
    std::vector<std::uint8_t> m(9, 1); // 3 x 3 dark: four blocks
    EXPECT_EQ(qr::blockScore(m, 3), 20888 - 12);
    m[4] = 0; // the centre light: no block is of one colour
    EXPECT_EQ(qr::blockScore(m, 3), 20888);
}

TEST(QrMask, SecondStagePenaltyTerms) {
    const int n = 21;
    std::vector<std::uint8_t> m(n * n, 0);
    // All light: 42 lines with a run of 21 (3 + 16 each) and 0 % dark (10 x |(0 - 50) / 5|).
    EXPECT_EQ(qr::secondStagePenalty(m, n), 42 * 19 + 100);
    // dark, light, dark x 3, light, dark at the start of row 0
    for (int x : {0, 2, 3, 4, 6})
        m[x] = 1;
    int row0 = (3 + 9) + 40;                  // the light run of 14 and the finder-like pattern
    int otherRows = 20 * 19;                  // rows 1..20 unchanged
    int darkTopColumns = 5 * (3 + 15);        // a light run of 20 below the dark module
    int lightColumns = 16 * 19;               // columns 1, 5 and 7..20
    int proportion = 10 * ((50 - 5 / 4) / 5); // 5 dark of 441: 5 / 4 = 1 %, |(1 - 50) / 5| = 9
    EXPECT_EQ(qr::secondStagePenalty(m, n), row0 + otherRows + darkTopColumns + lightColumns + proportion);
}

// Models 1 and 2: the three best first-stage scores (stable ranking), then the highest final score, the
// earlier rank on a tie; redone here from the drawn symbol for every mask.
TEST(QrMask, TwoStageChoiceOfModels1And2) {
    struct Case {
        QrModel model;
        const char* data;
        int version;
    };
    int checked = 0;
    for (const Case& c : {Case{QrModel::Model2, "1", 1}, Case{QrModel::Model2, "HELLO WORLD", 2},
                          Case{QrModel::Model2, "Etiqora label 0042", 7}, Case{QrModel::Model2, "x", 12},
                          Case{QrModel::Model1, "MODEL ONE", 1}, Case{QrModel::Model1, "abc", 4}})
        for (int level = 1; level <= 4; ++level) {
            QrSymbol s;
            QrEcLevel ec = static_cast<QrEcLevel>(level);
            ASSERT_EQ(encodeQr(c.data, {c.model, ec, c.version}, s), QrError::None);
            int n = s.size;
            qr::Grid functions(n);
            if (c.model == QrModel::Model2) {
                qr::drawModel2Functions(functions, s.version);
                qr::writeVersionInfo(functions, s.version);
            } else {
                qr::drawModel1Functions(functions);
            }
            auto withMask = [&](int p) {
                std::vector<std::uint8_t> m(static_cast<std::size_t>(n) * n);
                for (int y = 0; y < n; ++y)
                    for (int x = 0; x < n; ++x) {
                        bool d = s.dark(x, y);
                        if (!functions.isFunction(x, y))
                            d = d != qr::maskBit(s.mask, y, x) != qr::maskBit(p, y, x);
                        m[static_cast<std::size_t>(y) * n + x] = d;
                    }
                qr::writeFormatInfo(m.data(), n, c.model, s.version, ec, p);
                return m;
            };
            std::vector<std::pair<int, int>> ranked; // (score, mask)
            for (int p = 0; p < 8; ++p)
                ranked.push_back({qr::blockScore(withMask(p), n), p});
            std::stable_sort(ranked.begin(), ranked.end(), [](auto a, auto b) { return a.first > b.first; });
            int winner = -1, best = 0;
            for (int k = 0; k < 3; ++k) {
                int final = ranked[k].first - qr::secondStagePenalty(withMask(ranked[k].second), n);
                if (winner < 0 || final > best) {
                    winner = ranked[k].second;
                    best = final;
                }
            }
            EXPECT_EQ(s.mask, winner) << c.data << " level " << level;
            ++checked;
        }
    EXPECT_EQ(checked, 24);
}

// Micro QR: the chosen mask has the highest 16 x min(SUM1, SUM2) + max(SUM1, SUM2) of the four, the
// earliest one on a tie. Every edge module but the timing ones holds data, so each mask's edges follow
// from the drawn symbol by changing the mask.
TEST(QrMask, MicroMaskHasTheBestEdgeScore) {
    int checked = 0;
    for (const char* data : {"1", "12345", "AB123", "HELLO MICRO", "abc12345", "0000000000", "ZZZZ"})
        for (int level = 1; level <= 3; ++level) {
            QrSymbol s;
            if (encodeQr(data, {QrModel::Micro, static_cast<QrEcLevel>(level), 0}, s) != QrError::None)
                continue;
            int n = s.size;
            auto score = [&](int ref) {
                auto edge = [&](int x, int y) {
                    bool unmasked = s.dark(x, y) != qr::maskBit(qr::MicroMaskPattern[s.mask], y, x);
                    return int(unmasked != qr::maskBit(qr::MicroMaskPattern[ref], y, x));
                };
                int sum1 = 0, sum2 = 0;
                for (int k = 1; k < n; ++k) {
                    sum1 += edge(n - 1, k);
                    sum2 += edge(k, n - 1);
                }
                return 16 * std::min(sum1, sum2) + std::max(sum1, sum2);
            };
            for (int ref = 0; ref < 4; ++ref) {
                if (ref < s.mask)
                    EXPECT_LT(score(ref), score(s.mask)) << data;
                else
                    EXPECT_LE(score(ref), score(s.mask)) << data;
            }
            ++checked;
        }
    EXPECT_GT(checked, 15);
}

} // namespace
} // namespace etiqora
