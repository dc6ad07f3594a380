// QR Code encoder types: models, levels, options, character classes, segments, errors and the module matrix.
#pragma once

#include <cstdint>
#include <vector>

namespace etiqora {

enum class QrModel : std::uint8_t { Model1 = 1, Model2 = 2, Micro = 3 };

// Error-correction levels as the figure stores them: 1 = L (7 %), 2 = M (15 %), 3 = Q (25 %), 4 = H (30 %).
enum class QrEcLevel : std::uint8_t { L = 1, M = 2, Q = 3, H = 4 };

struct QrOptions {
    QrModel model = QrModel::Model2;
    QrEcLevel ecLevel = QrEcLevel::L;
    int version = 0; // 0 = automatic; Micro: 1..4 for M1..M4
};

// Character classes of the segmentation, which are also the data modes (ISO/IEC 18004 7.4).
enum class QrMode : std::uint8_t { Numeric = 0, Alphanumeric = 1, Byte = 2, Kanji = 3 };

// A stretch of the data written in one mode; start and length in bytes (a Kanji character is 2).
struct QrSegment {
    QrMode mode;
    int start;
    int length;
    bool operator==(const QrSegment&) const = default;
};

enum class QrError {
    None,
    EmptyData,
    DataTooLong,       // no version of the model holds the data at this level
    VersionTooSmall,   // the requested version does not hold the data
    BadVersion,        // the requested version does not exist for the model
    LevelNotAvailable, // the Micro version has no such level, or Micro with level H
    TooManySegments,
    BadOptions, // a model or level outside the enumeration, or a module size below 1 when drawing
};

const char* qrErrorText(QrError error);

// The finished symbol: size x size modules, row-major, 1 = dark. No quiet zone.
struct QrSymbol {
    int version = 0;
    int size = 0;
    int mask = 0; // mask pattern reference as written in the format information
    std::vector<std::uint8_t> modules;

    bool dark(int x, int y) const { return modules[static_cast<std::size_t>(y) * size + x] != 0; }
};

inline constexpr int QrMaxDataBytes = 1280;

} // namespace etiqora
