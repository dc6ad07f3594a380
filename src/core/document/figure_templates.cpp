// Initial values of the figure templates.
#include "document/figure_templates.h"

#include <cstdio>

namespace etiqora {

std::string defaultPictureName(unsigned pictureNumber) {
    char name[16];
    std::snprintf(name, sizeof name, "PICT%04u", pictureNumber % 10000);
    return name;
}

FigureTemplates::FigureTemplates(unsigned pictureNumber) {
    {
        namespace f = text_fields;
        FigurePayload& p = payload(FigureKind::Text);
        p.set(f::x, std::int16_t{40});
        p.set(f::y, std::int16_t{40});
        p.set(f::xMul, std::int16_t{1});
        p.set(f::yMul, std::int16_t{1});
        p.set(f::font, std::int16_t{3});
    }
    {
        namespace f = true_type_text_fields;
        FigurePayload& p = payload(FigureKind::TrueTypeText);
        p.set(f::x, std::int16_t{40});
        p.set(f::y, std::int16_t{40});
        p.set(f::width, std::uint16_t{40});
        p.set(f::height, std::uint16_t{40});
    }
    {
        namespace f = barcode_fields;
        FigurePayload& p = payload(FigureKind::Barcode);
        p.set(f::barcodeType, std::int16_t{8});
        p.set(f::x, std::int16_t{40});
        p.set(f::y, std::int16_t{40});
        p.set(f::height, std::int16_t{80});
        p.set(f::narrow, std::int16_t{2});
        p.set(f::wide, std::int16_t{3});
        p.set(f::humanReadable, std::int16_t{2});
        p.setString(f::data, "\"123456789012\"");
    }
    {
        namespace f = bar_fields;
        FigurePayload& p = payload(FigureKind::Bar);
        p.set(f::x, std::int16_t{40});
        p.set(f::y, std::int16_t{40});
        p.set(f::width, std::int16_t{100});
        p.set(f::height, std::int16_t{20});
    }
    {
        namespace f = line_fields;
        FigurePayload& p = payload(FigureKind::Line);
        p.set(f::x, std::int16_t{40});
        p.set(f::y, std::int16_t{40});
        p.set(f::x2, std::int16_t{140});
        p.set(f::y2, std::int16_t{90});
        p.set(f::thickness, std::int16_t{4});
    }
    for (FigureKind kind : {FigureKind::Box, FigureKind::RoundBox}) {
        namespace f = box_fields;
        FigurePayload& p = payload(kind);
        p.set(f::left, std::int16_t{40});
        p.set(f::top, std::int16_t{40});
        p.set(f::right, std::int16_t{140});
        p.set(f::bottom, std::int16_t{90});
        p.set(f::thickness, std::int16_t{4});
    }
    payload(FigureKind::RoundBox).set(round_box_fields::radius, std::int16_t{10});
    {
        namespace f = ellipse_fields;
        FigurePayload& p = payload(FigureKind::Ellipse);
        p.set(f::x, std::int16_t{40});
        p.set(f::y, std::int16_t{40});
        p.set(f::radiusX, std::int16_t{80});
        p.set(f::radiusY, std::int16_t{80});
        p.set(f::thickness, std::int16_t{16});
        p.set(f::quadrants, std::uint8_t{15});
    }
    {
        namespace f = picture_fields;
        FigurePayload& p = payload(FigureKind::Picture);
        p.set(f::x, std::int16_t{40});
        p.set(f::y, std::int16_t{40});
        p.setString(f::name, defaultPictureName(pictureNumber));
    }
    {
        namespace f = pdf417_fields;
        FigurePayload& p = payload(FigureKind::Pdf417);
        p.set(f::x, std::int16_t{40});
        p.set(f::y, std::int16_t{40});
        p.set(f::maxWidth, std::uint16_t{170});
        p.set(f::maxHeight, std::uint16_t{64});
        p.set(f::columns, std::uint16_t{16});
        p.set(f::rows, std::uint16_t{30});
        p.set(f::position, std::uint8_t{1});
        p.set(f::moduleWidth, std::uint8_t{6});
        p.set(f::moduleHeight, std::uint8_t{24});
    }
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
