// Fitting a PDF417 symbol of N codewords into the figure's box: rows, columns and module size.
#include "symbols/pdf417/pdf417_fitting.h"

#include <algorithm>
#include <cstdint>

namespace etiqora {
namespace {

constexpr int MaxDataColumns = 30;
constexpr int MaxSymbolCodewords = 928;

// The preferred modules: q columns (with the four non-data columns) and p rows, reduced while the
// symbol still holds n codewords, towards the proportions of the box. False when it does not fit.
bool fitWithPreferredModules(int n, const Pdf417Options& o, int& columns, int& rows) {
    const int w = o.moduleWidth, h = o.moduleHeight;
    int q = o.maxWidth / (17 * w);
    if (q < 5) q = 0;
    q = std::min(q, o.maxColumns);
    int p = std::min(o.maxHeight / h, o.maxRows);
    if (q == 0 || p < 3) return false;
    if ((q - 4) * p < n) return false;
    const std::int64_t boxW = o.maxWidth, boxH = o.maxHeight;
    for (;;) {
        const bool widerThanBox = std::int64_t(p) * h * boxW < std::int64_t(q) * 17 * w * boxH;
        if (widerThanBox) {
            if (q < 6) {
                while ((q - 4) * (p - 1) >= n && p > 3)
                    --p;
                break;
            }
            if ((q - 5) * p < n) break;
            --q;
        } else {
            if (p < 4) {
                while ((q - 5) * p >= n && q > 5)
                    --q;
                break;
            }
            if ((q - 4) * (p - 1) < n) break;
            --p;
        }
    }
    while ((q - 4) * (p - 1) >= n && p > 3)
        --p;
    columns = q - 4;
    rows = p;
    return true;
}

// Smaller modules: lower the module height while it is at least four times the module width, then
// the module width, down to 2 dots.
bool fitWithSmallerModules(int n, const Pdf417Options& o, int& columns, int& rows, int& w, int& h) {
    for (;;) {
        int d = o.maxWidth / (17 * w) - 4;
        if (d < 0) d = 0;
        d = std::min(d, MaxDataColumns); // only a box wider than any figure's could reach it
        const int p = o.maxHeight / h;
        if (d > 0 && p > 2 && d * p >= n && d * o.maxRows >= n) {
            rows = (n + d - 1) / d;
            columns = d;
            return rows >= 3;
        }
        if (h / w < 4) {
            if (w < 2) return false;
            if (w > 2) {
                --w;
                continue;
            }
            if (h <= 6) return false;
        }
        --h;
    }
}

} // namespace

Pdf417Fit fitPdf417(int total, const Pdf417Options& options) {
    Pdf417Fit fit;
    int w = options.moduleWidth, h = options.moduleHeight;
    if (!fitWithPreferredModules(total, options, fit.dataColumns, fit.rows) &&
        !fitWithSmallerModules(total, options, fit.dataColumns, fit.rows, w, h))
        return fit;
    // ISO/IEC 15438 allows at most 928 codewords in a symbol and readers refuse more, but a shape that
    // merely holds the codewords can pass that by part of a row. Such a symbol is refused: for counts
    // that close to the limit, a figure's box (at most 13 data columns) leaves no other shape.
    if (fit.rows * fit.dataColumns > MaxSymbolCodewords) return fit;
    fit.fits = true;
    fit.moduleWidth = w;
    fit.moduleHeight = std::min(options.moduleHeight, std::max(h, options.maxHeight / fit.rows));
    return fit;
}

} // namespace etiqora
