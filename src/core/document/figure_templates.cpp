// Initial values of the figure templates.
#include "document/figure_templates.h"

#include "document/payload_fields.h"

#include <cstdio>

namespace etiqora {

std::string defaultPictureName(unsigned pictureNumber) {
    char name[16];
    std::snprintf(name, sizeof name, "PICT%04u", pictureNumber % 10000);
    return name;
}

namespace {

struct InitialValue {
    FigureKind kind;
    std::string_view field;
    int value;
};

// The templates at program start, field by field; fields not listed are 0.
constexpr InitialValue initialValues[] = {
    {FigureKind::Text, "x", 40},           {FigureKind::Text, "y", 40},
    {FigureKind::Text, "xMul", 1},         {FigureKind::Text, "yMul", 1},
    {FigureKind::Text, "font", 3},
    {FigureKind::TrueTypeText, "x", 40},   {FigureKind::TrueTypeText, "y", 40},
    {FigureKind::TrueTypeText, "width", 40}, {FigureKind::TrueTypeText, "height", 40},
    {FigureKind::Barcode, "barcodeType", 8}, {FigureKind::Barcode, "x", 40},
    {FigureKind::Barcode, "y", 40},        {FigureKind::Barcode, "height", 80},
    {FigureKind::Barcode, "narrow", 2},    {FigureKind::Barcode, "wide", 3},
    {FigureKind::Barcode, "humanReadable", 2},
    {FigureKind::Bar, "x", 40},            {FigureKind::Bar, "y", 40},
    {FigureKind::Bar, "width", 100},       {FigureKind::Bar, "height", 20},
    {FigureKind::Line, "x", 40},           {FigureKind::Line, "y", 40},
    {FigureKind::Line, "x2", 140},         {FigureKind::Line, "y2", 90},
    {FigureKind::Line, "thickness", 4},
    {FigureKind::Box, "left", 40},         {FigureKind::Box, "top", 40},
    {FigureKind::Box, "right", 140},       {FigureKind::Box, "bottom", 90},
    {FigureKind::Box, "thickness", 4},
    {FigureKind::RoundBox, "left", 40},    {FigureKind::RoundBox, "top", 40},
    {FigureKind::RoundBox, "right", 140},  {FigureKind::RoundBox, "bottom", 90},
    {FigureKind::RoundBox, "thickness", 4}, {FigureKind::RoundBox, "radius", 10},
    {FigureKind::Ellipse, "x", 40},        {FigureKind::Ellipse, "y", 40},
    {FigureKind::Ellipse, "radiusX", 80},  {FigureKind::Ellipse, "radiusY", 80},
    {FigureKind::Ellipse, "thickness", 16}, {FigureKind::Ellipse, "quadrants", 15},
    {FigureKind::Picture, "x", 40},        {FigureKind::Picture, "y", 40},
    {FigureKind::Pdf417, "x", 40},         {FigureKind::Pdf417, "y", 40},
    {FigureKind::Pdf417, "maxWidth", 170}, {FigureKind::Pdf417, "maxHeight", 64},
    {FigureKind::Pdf417, "columns", 16},   {FigureKind::Pdf417, "rows", 30},
    {FigureKind::Pdf417, "position", 1},   {FigureKind::Pdf417, "moduleWidth", 6},
    {FigureKind::Pdf417, "moduleHeight", 24},
};

} // namespace

FigureTemplates::FigureTemplates(unsigned pictureNumber) {
    for (const InitialValue& v : initialValues)
        writeNumber(payload(v.kind), *findPayloadField(v.kind, v.field), v.value);
    payload(FigureKind::Barcode).setString(barcode_fields::data, "\"123456789012\"");
    payload(FigureKind::Picture).setString(picture_fields::name, defaultPictureName(pictureNumber));
}

std::u16string FigureTemplates::offeredText(FigureKind kind) const {
    const auto& remembered = kind == FigureKind::TrueTypeText ? rememberedTrueTypeText : rememberedText;
    return remembered ? *remembered : u"\"Text\"";
}

void FigureTemplates::resetTwoDTemplate(FigureKind kind, int x, int y) {
    FigurePayload& p = payload(kind);
    p = FigurePayload{};
    // x and y sit at offsets 0 and 2 in all three kinds.
    p.set(qr_code_fields::x, static_cast<std::int16_t>(x));
    p.set(qr_code_fields::y, static_cast<std::int16_t>(y));
    switch (kind) {
    case FigureKind::QrCode:
        p.set(qr_code_fields::ecLevel, std::uint8_t{1});
        p.set(qr_code_fields::moduleSize, std::uint8_t{4});
        p.set(qr_code_fields::model, std::uint8_t{2});
        break;
    case FigureKind::Aztec: p.set(aztec_fields::moduleSize, std::uint8_t{4}); break;
    case FigureKind::DataMatrix: p.set(data_matrix_fields::moduleSize, std::uint8_t{4}); break;
    default: break;
    }
}

void FigureTemplates::resetPictureTemplate(unsigned pictureNumber) {
    payload(FigureKind::Picture).setString(picture_fields::name, defaultPictureName(pictureNumber));
}

} // namespace etiqora
