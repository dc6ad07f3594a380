// Tables of the named payload fields of every kind, built from the typed field constants.
#include "document/payload_fields.h"

namespace etiqora {

namespace {

constexpr FieldInfo f(std::string_view name, I16 field) { return {name, FieldType::I16, field.offset, 2}; }
constexpr FieldInfo f(std::string_view name, U16 field) { return {name, FieldType::U16, field.offset, 2}; }
constexpr FieldInfo f(std::string_view name, U8 field) { return {name, FieldType::U8, field.offset, 1}; }
constexpr FieldInfo f(std::string_view name, InlineString field) {
    return {name, FieldType::String, field.offset, field.size};
}

namespace t = text_fields;
constexpr FieldInfo textTable[] = {f("x", t::x),         f("y", t::y),         f("xMul", t::xMul),
                                   f("yMul", t::yMul),   f("font", t::font),   f("style", t::style),
                                   f("rotation", t::rotation), f("extent", t::extent), f("data", t::data)};
namespace bc = barcode_fields;
constexpr FieldInfo barcodeTable[] = {
    f("barcodeType", bc::barcodeType), f("x", bc::x), f("y", bc::y), f("height", bc::height),
    f("narrow", bc::narrow), f("wide", bc::wide), f("humanReadable", bc::humanReadable),
    f("rotation", bc::rotation), f("barsWidth", bc::barsWidth), f("totalWidth", bc::totalWidth),
    f("data", bc::data)};
namespace ba = bar_fields;
constexpr FieldInfo barTable[] = {f("x", ba::x), f("y", ba::y), f("width", ba::width), f("height", ba::height),
                                  f("colour", ba::colour)};
namespace li = line_fields;
constexpr FieldInfo lineTable[] = {f("x", li::x),   f("y", li::y), f("x2", li::x2), f("y2", li::y2),
                                   f("thickness", li::thickness), f("colour", li::colour)};
namespace bx = box_fields;
constexpr FieldInfo boxTable[] = {f("left", bx::left), f("top", bx::top), f("right", bx::right),
                                  f("bottom", bx::bottom), f("thickness", bx::thickness)};
namespace rb = round_box_fields;
constexpr FieldInfo roundBoxTable[] = {f("left", rb::left),     f("top", rb::top),
                                       f("right", rb::right),   f("bottom", rb::bottom),
                                       f("thickness", rb::thickness), f("radius", rb::radius)};
namespace el = ellipse_fields;
constexpr FieldInfo ellipseTable[] = {f("x", el::x), f("y", el::y), f("radiusX", el::radiusX),
                                      f("radiusY", el::radiusY), f("thickness", el::thickness),
                                      f("quadrants", el::quadrants)};
namespace pi = picture_fields;
constexpr FieldInfo pictureTable[] = {f("x", pi::x), f("y", pi::y), f("width", pi::width), f("height", pi::height),
                                      f("dataSize", pi::dataSize), f("name", pi::name)};
namespace df = downloaded_font_fields;
constexpr FieldInfo fontTable[] = {f("fontByte0", df::fontByte0), f("fontHeight", df::fontHeight),
                                   f("dataSize", df::dataSize), f("name", df::name)};
namespace pd = pdf417_fields;
constexpr FieldInfo pdf417Table[] = {
    f("x", pd::x), f("y", pd::y), f("maxWidth", pd::maxWidth), f("maxHeight", pd::maxHeight),
    f("columns", pd::columns), f("rows", pd::rows), f("ecLevel", pd::ecLevel), f("compaction", pd::compaction),
    f("position", pd::position), f("moduleWidth", pd::moduleWidth), f("moduleHeight", pd::moduleHeight),
    f("rotation", pd::rotation)};
namespace qr = qr_code_fields;
constexpr FieldInfo qrTable[] = {f("x", qr::x), f("y", qr::y), f("size", qr::size), f("ecLevel", qr::ecLevel),
                                 f("version", qr::version), f("moduleSize", qr::moduleSize), f("model", qr::model)};
namespace az = aztec_fields;
constexpr FieldInfo aztecTable[] = {f("x", az::x), f("y", az::y), f("size", az::size), f("option", az::option),
                                    f("moduleSize", az::moduleSize), f("gs1", az::gs1), f("inverse", az::inverse)};
namespace dm = data_matrix_fields;
constexpr FieldInfo dataMatrixTable[] = {
    f("x", dm::x), f("y", dm::y), f("width", dm::width), f("height", dm::height), f("moduleSize", dm::moduleSize),
    f("rows", dm::rows), f("columns", dm::columns), f("options", dm::options), f("rotation", dm::rotation)};
namespace tt = true_type_text_fields;
constexpr FieldInfo trueTypeTable[] = {
    f("x", tt::x), f("y", tt::y), f("width", tt::width), f("height", tt::height), f("font", tt::font),
    f("style", tt::style), f("rotation", tt::rotation), f("extent", tt::extent), f("spacing", tt::spacing),
    f("data", tt::data)};

} // namespace

std::span<const FieldInfo> payloadFields(FigureKind kind) {
    switch (kind) {
    case FigureKind::Text: return textTable;
    case FigureKind::Barcode: return barcodeTable;
    case FigureKind::Bar: return barTable;
    case FigureKind::Line: return lineTable;
    case FigureKind::Box: return boxTable;
    case FigureKind::Picture: return pictureTable;
    case FigureKind::DownloadedFont: return fontTable;
    case FigureKind::Pdf417: return pdf417Table;
    case FigureKind::QrCode: return qrTable;
    case FigureKind::RoundBox: return roundBoxTable;
    case FigureKind::Ellipse: return ellipseTable;
    case FigureKind::Aztec: return aztecTable;
    case FigureKind::DataMatrix: return dataMatrixTable;
    case FigureKind::TrueTypeText: return trueTypeTable;
    }
    return {};
}

const FieldInfo* findPayloadField(FigureKind kind, std::string_view name) {
    for (const FieldInfo& f : payloadFields(kind))
        if (f.name == name) return &f;
    return nullptr;
}

int readNumber(const FigurePayload& payload, const FieldInfo& field) {
    switch (field.type) {
    case FieldType::I16: return payload.get(I16{field.offset});
    case FieldType::U16: return payload.get(U16{field.offset});
    case FieldType::U8: return payload.get(U8{field.offset});
    case FieldType::String: break;
    }
    return 0;
}

void writeNumber(FigurePayload& payload, const FieldInfo& field, int value) {
    switch (field.type) {
    case FieldType::I16: payload.set(I16{field.offset}, static_cast<std::int16_t>(value)); break;
    case FieldType::U16: payload.set(U16{field.offset}, static_cast<std::uint16_t>(value)); break;
    case FieldType::U8: payload.set(U8{field.offset}, static_cast<std::uint8_t>(value)); break;
    case FieldType::String: break;
    }
}

} // namespace etiqora
