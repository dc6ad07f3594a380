// Bit lengths of segment lists and the choice of the symbol version.
#pragma once

#include <span>

#include "symbols/qrcode/qr_types.h"

namespace etiqora::qr {

inline constexpr int Unfit = 1 << 28; // a length no symbol holds

// Data bits of `length` bytes in the mode, without header.
constexpr int modeDataBits(QrMode mode, int length) {
    switch (mode) {
    case QrMode::Numeric:
        return 10 * (length / 3) + (length % 3 == 0 ? 0 : length % 3 == 1 ? 4 : 7);
    case QrMode::Alphanumeric:
        return 11 * (length / 2) + 6 * (length % 2);
    case QrMode::Byte:
        return 8 * length;
    case QrMode::Kanji:
        return 13 * (length / 2);
    }
    return 0;
}

// Characters the count field holds for `length` bytes.
constexpr int modeCharCount(QrMode mode, int length) {
    return mode == QrMode::Kanji ? length / 2 : length;
}

// Header and data bits of one segment in the given symbol, or Unfit when the mode is missing there or its
// count does not fit the count field.
int segmentBits(const QrSegment& segment, QrModel model, int version);
// Sum over the segments (without the Model 1 lead bits, which the capacity already leaves out).
int streamBits(std::span<const QrSegment> segments, QrModel model, int version);

// The version for the segments: the requested one when they fit it, else the smallest that holds them
// (Model 1: 1-14, Model 2: 1-24, Micro: M1-M4).
QrError chooseVersion(std::span<const QrSegment> segments, const QrOptions& options, int& version);

int maxAutoVersion(QrModel model);
int maxVersion(QrModel model);

} // namespace etiqora::qr
