// Segment bit lengths and version choice for Models 1, 2 and Micro QR.
#include "symbols/qrcode/qr_version.h"

#include "symbols/qrcode/qr_tables.h"

namespace etiqora::qr {

int maxAutoVersion(QrModel model) {
    return model == QrModel::Model1  ? Model1MaxVersion
           : model == QrModel::Micro ? MicroMaxVersion
                                     : Model2AutoMaxVersion;
}

int maxVersion(QrModel model) {
    return model == QrModel::Model1  ? Model1MaxVersion
           : model == QrModel::Micro ? MicroMaxVersion
                                     : Model2MaxVersion;
}

int segmentBits(const QrSegment& segment, QrModel model, int version) {
    int mode = static_cast<int>(segment.mode);
    int countBits, modeBits;
    if (model == QrModel::Micro) {
        countBits = MicroCountBits[version - 1][mode];
        if (countBits == 0) return Unfit;
        modeBits = version - 1;
    } else {
        countBits = CountBits[versionGroup(version)][mode];
        modeBits = 4;
    }
    if (modeCharCount(segment.mode, segment.length) >= (1 << countBits)) return Unfit;
    return modeBits + countBits + modeDataBits(segment.mode, segment.length);
}

int streamBits(std::span<const QrSegment> segments, QrModel model, int version) {
    int total = 0;
    for (const QrSegment& s : segments) {
        int bits = segmentBits(s, model, version);
        if (bits >= Unfit) return Unfit;
        total += bits;
        if (total >= Unfit) return Unfit;
    }
    return total;
}

QrError chooseVersion(std::span<const QrSegment> segments, const QrOptions& options, int& version) {
    if (options.model == QrModel::Micro && options.ecLevel == QrEcLevel::H) return QrError::LevelNotAvailable;
    auto fits = [&](int v) {
        int capacity = dataCapacityBits(options.model, v, options.ecLevel);
        return capacity > 0 && streamBits(segments, options.model, v) <= capacity;
    };
    if (options.version != 0) {
        if (options.version < 1 || options.version > maxVersion(options.model)) return QrError::BadVersion;
        if (options.model == QrModel::Micro &&
            dataCapacityBits(options.model, options.version, options.ecLevel) == 0)
            return QrError::LevelNotAvailable;
        if (!fits(options.version)) return QrError::VersionTooSmall;
        version = options.version;
        return QrError::None;
    }
    for (int v = 1; v <= maxAutoVersion(options.model); ++v)
        if (fits(v)) {
            version = v;
            return QrError::None;
        }
    return QrError::DataTooLong;
}

} // namespace etiqora::qr
