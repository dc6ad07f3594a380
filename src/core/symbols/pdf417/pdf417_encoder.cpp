// The PDF417 encoder: data bytes and options in, a fitted symbol with its module matrix out.
#include "symbols/pdf417/pdf417_encoder.h"

#include "symbols/pdf417/pdf417_compaction.h"
#include "symbols/pdf417/pdf417_error_correction.h"
#include "symbols/pdf417/pdf417_fitting.h"
#include "symbols/pdf417/pdf417_patterns.h"

namespace etiqora {
namespace {

constexpr std::uint16_t PadCodeword = 900;

} // namespace

bool pdf417OptionsValid(const Pdf417Options& o) {
    return o.maxWidth >= 0 && o.maxWidth <= 607 && o.maxHeight >= 0 && o.maxHeight <= 1539 &&
           o.moduleWidth >= 2 && o.moduleWidth <= 8 && o.moduleHeight >= 4 && o.moduleHeight <= 99 &&
           o.maxColumns >= 5 && o.maxColumns <= 34 && o.maxRows >= 3 && o.maxRows <= 90 && o.ecLevel >= -1 &&
           o.ecLevel <= Pdf417MaxEcLevel &&
           (o.compaction == Pdf417Compaction::Auto || o.compaction == Pdf417Compaction::Binary);
}

Pdf417Symbol pdf417ErrorSymbol(Pdf417Failure failure) {
    Pdf417Symbol s;
    s.failure = failure;
    s.rows = 6;
    s.dataColumns = 1;
    s.ecLevel = 0;
    s.moduleWidth = 2;
    s.moduleHeight = 8;
    // Length 4, "ERROR" in text compaction (E R, R O, R and a pad), then its two level-0 codewords.
    s.codewords = {4, 137, 524, 539, 535, 771};
    buildPdf417Modules(s);
    return s;
}

Pdf417Symbol encodePdf417(std::string_view data, const Pdf417Options& options) {
    if (!pdf417OptionsValid(options)) return pdf417ErrorSymbol(Pdf417Failure::BadOptions);
    // No compaction packs more than three bytes (numeric: 44 digits in 15 codewords) into one
    // codeword, so longer data cannot fit and is not worth compacting.
    if (data.size() > 3 * Pdf417MaxCodewords) return pdf417ErrorSymbol(Pdf417Failure::TooManyCodewords);

    Pdf417Symbol s;
    s.codewords.reserve(Pdf417MaxCodewords + 1);
    s.codewords.push_back(0); // the length descriptor, set once the shape is known
    compactPdf417(data, options.compaction, s.codewords);
    const int count = static_cast<int>(s.codewords.size());
    s.ecLevel = options.ecLevel >= 0 ? options.ecLevel : pdf417AutoEcLevel(count);
    const int ecCount = pdf417EcCodewords(s.ecLevel);
    const int total = count + ecCount;
    if (total > Pdf417MaxCodewords || (options.maxColumns - 4) * options.maxRows < total)
        return pdf417ErrorSymbol(Pdf417Failure::TooManyCodewords);

    const Pdf417Fit fit = fitPdf417(total, options);
    if (!fit.fits) return pdf417ErrorSymbol(Pdf417Failure::DoesNotFit);
    s.rows = fit.rows;
    s.dataColumns = fit.dataColumns;
    s.moduleWidth = fit.moduleWidth;
    s.moduleHeight = fit.moduleHeight;

    const int capacity = s.rows * s.dataColumns;
    const int dataCount = capacity - ecCount;
    s.codewords.resize(static_cast<std::size_t>(dataCount), PadCodeword);
    s.codewords[0] = static_cast<std::uint16_t>(dataCount);
    s.codewords.resize(static_cast<std::size_t>(capacity));
    writePdf417ErrorCorrection(s.codewords, dataCount, s.ecLevel);
    buildPdf417Modules(s);
    return s;
}

} // namespace etiqora
