// Encoding pipeline: segmentation and version, codewords, layout, mask, format and version information.
#include "symbols/qrcode/qr_encoder.h"

#include <vector>

#include "symbols/qrcode/qr_codewords.h"
#include "symbols/qrcode/qr_format.h"
#include "symbols/qrcode/qr_mask.h"
#include "symbols/qrcode/qr_matrix.h"
#include "symbols/qrcode/qr_model1.h"
#include "symbols/qrcode/qr_segmenter.h"
#include "symbols/qrcode/qr_tables.h"
#include "symbols/qrcode/qr_version.h"

namespace etiqora {

const char* qrErrorText(QrError error) {
    switch (error) {
    case QrError::None:
        return "no error";
    case QrError::EmptyData:
        return "no data";
    case QrError::DataTooLong:
        return "data too long for every version of the model at this level";
    case QrError::VersionTooSmall:
        return "data too long for the requested version";
    case QrError::BadVersion:
        return "no such version for the model";
    case QrError::LevelNotAvailable:
        return "error-correction level not available for Micro QR";
    case QrError::TooManySegments:
        return "too many mode segments";
    case QrError::BadOptions:
        return "no such model, level or module size";
    }
    return "unknown error";
}

QrError encodeQr(std::string_view data, const QrOptions& options, QrSymbol& symbol) {
    using namespace qr;
    if (data.empty()) return QrError::EmptyData;
    if (data.size() > static_cast<std::size_t>(QrMaxDataBytes)) return QrError::DataTooLong;
    int level = static_cast<int>(options.ecLevel), model = static_cast<int>(options.model);
    if (model < 1 || model > 3 || level < 1 || level > 4) return QrError::BadOptions;

    std::vector<QrSegment> segments;
    int version = 0;
    if (options.model == QrModel::Micro) {
        if (QrError e = segmentMicro(data, segments); e != QrError::None) return e;
        if (QrError e = chooseVersion(segments, options, version); e != QrError::None) return e;
    } else if (QrError e = segmentAndChooseVersion(data, options, segments, version); e != QrError::None) {
        return e;
    }

    std::vector<std::uint8_t> codewords =
        encodeDataCodewords(data, segments, options.model, version, options.ecLevel);
    BitStream sequence = finalSequence(codewords, options.model, version, options.ecLevel);

    Grid grid(symbolSize(options.model, version));
    int mask;
    switch (options.model) {
    case QrModel::Micro:
        drawMicroFunctions(grid);
        placeZigzag(grid, sequence, false);
        mask = chooseMicroMask(grid);
        applyMask(grid, MicroMaskPattern[mask]);
        break;
    case QrModel::Model1:
        drawModel1Functions(grid);
        placeModel1(grid, sequence);
        mask = chooseMask(grid, options.model, version, options.ecLevel);
        applyMask(grid, mask);
        break;
    default:
        drawModel2Functions(grid, version);
        writeVersionInfo(grid, version);
        placeZigzag(grid, sequence, true);
        mask = chooseMask(grid, options.model, version, options.ecLevel);
        applyMask(grid, mask);
        break;
    }
    writeFormatInfo(grid, options.model, version, options.ecLevel, mask);

    symbol.version = version;
    symbol.size = grid.size;
    symbol.mask = mask;
    symbol.modules.resize(grid.cells.size());
    for (std::size_t k = 0; k < grid.cells.size(); ++k)
        symbol.modules[k] = grid.cells[k] & Grid::Dark;
    return QrError::None;
}

} // namespace etiqora
