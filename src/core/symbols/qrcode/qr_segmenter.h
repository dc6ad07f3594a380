// Mode segmentation of QR Code data: the run-merging segmenter of Models 1 and 2 and the Micro QR one.
#pragma once

#include <string_view>
#include <vector>

#include "symbols/qrcode/qr_types.h"

namespace etiqora::qr {

inline constexpr int MaxSegments = 200;

// Shift JIS double-byte characters that Kanji mode can hold (ISO/IEC 18004 7.4.6).
constexpr bool isKanjiPair(unsigned char first, unsigned char second) {
    if ((first >= 0x81 && first <= 0x9F) || (first >= 0xE0 && first <= 0xEA)) return second >= 0x40;
    return first == 0xEB && second >= 0x40 && second <= 0xBF;
}

// Class of the character starting at byte `i` and its length in bytes.
struct CharClass {
    QrMode mode;
    int length;
};
CharClass classAt(std::string_view data, std::size_t i);

// Models 1 and 2: segments the data and chooses the version, repeating the pass with the count-field
// lengths of a higher version group when the chosen version needs them. `version` receives the result.
QrError segmentAndChooseVersion(std::string_view data, const QrOptions& options,
                                std::vector<QrSegment>& segments, int& version);

// One pass of the Model 1/2 segmenter with the count-field lengths of `group` (0: 1-9, 1: 10-26, 2: 27-40).
QrError segmentPass(std::string_view data, const QrOptions& options, int group,
                    std::vector<QrSegment>& segments);

// Micro QR: one pass without cost comparisons.
QrError segmentMicro(std::string_view data, std::vector<QrSegment>& segments);

} // namespace etiqora::qr
