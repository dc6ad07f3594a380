// Object list rows: the description of every kind, positions, rotation entries and decoded data.
#include "document/object_description.h"

#include <algorithm>

#include "document/label_text.h"

namespace etiqora {

namespace {

constexpr std::string_view barcodeNames[] = {
    "Code 39",
    "Code 39 with check digit",
    "Code 93",
    "Code 128 auto A, B, C modes",
    "Codabar",
    "EAN 8",
    "EAN 8 (2 digits add-on)",
    "EAN 8 (5 digits add-on)",
    "EAN 13",
    "EAN 13 (2 digits add-on)",
    "EAN 13 (5 digits add-on)",
    "EAN 13 with internal check digit",
    "EAN 128 (GS1-128)",
    "German Postal Code",
    "Interleaved 2 of 5",
    "ITF with check digit",
    "ITF - human readable check digit",
    "MSI-3 (Modified Plessey)",
    "Postnet",
    "SSCC-18",
    "UPC-A",
    "UPC-A (2 digits add-on)",
    "UPC-A (5 digits add-on)",
    "UPC-E",
    "UPC-E (2 digits add-on)",
    "UPC-E (5 digits add-on)",
    "UPC Interleaved 2 of 5",
    "EAN 13 with int. check digit (2 add-on's)",
    "EAN 13 with int. check digit (5 add-on's)",
    "Planet",
    "Code 128 (Deutsche Post)",
    "Plessey",
    "Japanese Postnet",
};

std::string num(int v) {
    return std::to_string(v);
}

// The letter of the downloaded font that a Text font number above the resident ones selects.
char downloadedFontLetter(const LabelDocument& document, int font, int hrf) {
    int number = hrf;
    for (const Figure& f : document.figures) {
        if (f.kind != FigureKind::DownloadedFont) continue;
        if (++number == font) {
            std::string name = f.payload.getString(downloaded_font_fields::name);
            return name.empty() ? '?' : name[0];
        }
    }
    return 0;
}

std::string describeText(const LabelDocument& document, const FigurePayload& p, const DescriptionTexts& t,
                         int hrf) {
    namespace f = text_fields;
    int font = p.get(f::font);
    std::string s = t.kindCaptions[0] + "  (" + t.font;
    char letter = font > hrf ? downloadedFontLetter(document, font, hrf) : 0;
    s += ' ';
    s += letter ? std::string(1, letter) : num(font);
    s += ')';
    if (p.get(f::xMul) != 1 || p.get(f::yMul) != 1)
        s += ", " + num(p.get(f::xMul)) + "x" + num(p.get(f::yMul));
    return s;
}

std::string describeAztec(const FigurePayload& p) {
    namespace f = aztec_fields;
    std::string s = "  (s=" + num(p.get(f::moduleSize));
    int option = p.get(f::option);
    if (option == 0)
        s += ", Auto";
    else if (option >= 1 && option <= 99)
        s += ", ECL=" + num(option);
    else if (option >= 101 && option <= 104)
        s += ", Compact, s=" + num(option - 100);
    else if (option >= 201 && option <= 232)
        s += ", s=" + num(option - 200);
    else if (option == 300)
        s += ", Rune";
    if (p.get(f::gs1)) s += ", GS1";
    if (p.get(f::inverse)) s += ", Inv";
    return s + ")";
}

std::string describeDataMatrix(const FigurePayload& p) {
    namespace f = data_matrix_fields;
    int rows = p.get(f::rows), columns = p.get(f::columns), options = p.get(f::options);
    std::string s = "  (s=" + num(p.get(f::moduleSize));
    if (rows == 0 && columns == 0) s += ", Auto";
    if (rows != 0) s += ", r=" + num(rows);
    if (columns != 0) s += ", c=" + num(columns);
    if (p.get(f::rotation) != 0) s += ", x=" + num(p.get(f::rotation));
    if (rows == 0 && columns == 0 && options == 1) s += ", NS";
    if (options == 2) s += ", DMRE";
    return s + ")";
}

std::string describeTrueType(const FigurePayload& p, const DescriptionTexts& t) {
    namespace f = true_type_text_fields;
    static constexpr std::string_view attributes[] = {"N)", "B)", "I)", "BI)"};
    int attribute = p.get(f::style) / 4;
    std::string s = t.kindCaptions[13] + "  (" + t.font + " " + num(p.get(f::font)) + ",";
    s += attribute >= 0 && attribute < 4 ? std::string(attributes[attribute]) : std::string(")");
    if (p.get(f::width) != 1 || p.get(f::height) != 1)
        s += ", " + num(p.get(f::width)) + "x" + num(p.get(f::height));
    return s;
}

std::string rotationEntry(const DescriptionTexts& t, int rotation) {
    return rotation >= 0 && rotation < 4 ? t.rotations[rotation] : std::string();
}

} // namespace

DescriptionTexts DescriptionTexts::fromMessages(const MessageTable& messages) {
    DescriptionTexts t;
    t.font = messages.text("FontCapLb");
    t.size = messages.text("SizeLb");
    t.max = messages.text("MaxSizeLb");
    return t;
}

std::string_view barcodeTypeName(int type) {
    return type >= 0 && type < static_cast<int>(std::size(barcodeNames)) ? barcodeNames[type]
                                                                         : std::string_view();
}

std::string describeFigure(const LabelDocument& document, const Figure& figure, const DescriptionTexts& t,
                           const DescriptionOptions& options) {
    const FigurePayload& p = figure.payload;
    const std::string& n = t.kindCaptions[static_cast<int>(figure.kind)];
    switch (figure.kind) {
    case FigureKind::Text:
        return describeText(document, p, t, options.highestResidentFont);
    case FigureKind::Barcode: {
        int type = p.get(barcode_fields::barcodeType);
        std::string_view name = barcodeTypeName(type);
        return n + "  " + (name.empty() ? num(type) : std::string(name));
    }
    case FigureKind::Bar:
        return n + "  (" + num(p.get(bar_fields::width)) + "x" + num(p.get(bar_fields::height)) + ")";
    case FigureKind::Line: {
        namespace f = line_fields;
        return n + "  (" + num(p.get(f::x)) + "," + num(p.get(f::y)) + " " + num(p.get(f::x2)) + "," +
               num(p.get(f::y2)) + ")";
    }
    case FigureKind::Box:
    case FigureKind::RoundBox: {
        namespace f = round_box_fields;
        std::string s =
            n + "  (" + num(p.get(f::right) - p.get(f::left)) + "x" + num(p.get(f::bottom) - p.get(f::top));
        if (figure.kind == FigureKind::RoundBox) s += ", R=" + num(p.get(f::radius));
        return s + ")";
    }
    case FigureKind::Ellipse: {
        namespace f = ellipse_fields;
        return n + "  (" + t.size + " " + num(p.get(f::radiusX)) + "x" + num(p.get(f::radiusY)) + ")";
    }
    case FigureKind::Picture: {
        namespace f = picture_fields;
        return n + "  \"" + p.getString(f::name) + " \" (" + num(p.get(f::width)) + "x" +
               num(p.get(f::height)) + ")";
    }
    case FigureKind::Pdf417: {
        namespace f = pdf417_fields;
        return n + "  (" + t.max + " " + num(p.get(f::maxWidth)) + "x" + num(p.get(f::maxHeight)) + ")";
    }
    case FigureKind::QrCode: {
        namespace f = qr_code_fields;
        return n + "  (s=" + num(p.get(f::moduleSize)) + ", v=" + num(p.get(f::version)) +
               ", m=" + num(p.get(f::model) + 1) + ")";
    }
    case FigureKind::Aztec:
        return n + describeAztec(p);
    case FigureKind::DataMatrix:
        return n + describeDataMatrix(p);
    case FigureKind::TrueTypeText:
        return describeTrueType(p, t);
    case FigureKind::DownloadedFont:
        return {};
    }
    return {};
}

std::string figureDataText(const LabelDocument& document, const Figure& figure,
                           const DescriptionOptions& options) {
    std::string bytes;
    switch (figure.kind) {
    case FigureKind::Text:
        bytes = figure.payload.getString(text_fields::data);
        break;
    case FigureKind::Barcode:
        bytes = figure.payload.getString(barcode_fields::data);
        break;
    case FigureKind::TrueTypeText:
        bytes = figure.payload.getString(true_type_text_fields::data);
        break;
    case FigureKind::Pdf417:
    case FigureKind::QrCode:
    case FigureKind::Aztec:
    case FigureKind::DataMatrix:
        bytes = figure.data.substr(0, figure.data.find('\0'));
        break;
    default:
        return {};
    }
    int language = document.setup.Language;
    return toUtf8(decodeLabelBytes(bytes, language, language == 98 ? options.eastAsianFont : 0));
}

std::vector<ObjectRow> buildObjectRows(const LabelDocument& document, const DescriptionTexts& t,
                                       const DescriptionOptions& options) {
    std::vector<ObjectRow> rows;
    for (const Figure& f : document.figures) {
        if (f.kind == FigureKind::DownloadedFont) continue;
        ObjectRow row;
        row.figure = &f;
        auto& c = row.columns;
        c[ObjectRow::Number] = std::string(" ").append(num(static_cast<int>(rows.size()) + 1));
        c[ObjectRow::Mark] = std::string(f.has(Selected) ? 1 : 0, '#');
        c[ObjectRow::Description] = describeFigure(document, f, t, options);
        const FigurePayload& p = f.payload;
        auto position = [&](I16 x, I16 y) {
            c[ObjectRow::X] = num(p.get(x));
            c[ObjectRow::Y] = num(p.get(y));
        };
        switch (f.kind) {
        case FigureKind::Text:
            position(text_fields::x, text_fields::y);
            c[ObjectRow::Rotation] = rotationEntry(t, p.get(text_fields::rotation));
            break;
        case FigureKind::TrueTypeText:
            position(true_type_text_fields::x, true_type_text_fields::y);
            c[ObjectRow::Rotation] = rotationEntry(t, p.get(true_type_text_fields::rotation));
            break;
        case FigureKind::Barcode:
            position(barcode_fields::x, barcode_fields::y);
            c[ObjectRow::Rotation] = rotationEntry(t, p.get(barcode_fields::rotation));
            break;
        case FigureKind::Pdf417:
            position(pdf417_fields::x, pdf417_fields::y);
            c[ObjectRow::Rotation] = rotationEntry(t, p.get(pdf417_fields::rotation));
            break;
        case FigureKind::Bar:
            position(bar_fields::x, bar_fields::y);
            break;
        case FigureKind::Ellipse:
            position(ellipse_fields::x, ellipse_fields::y);
            break;
        case FigureKind::Picture:
            position(picture_fields::x, picture_fields::y);
            break;
        case FigureKind::Box:
        case FigureKind::RoundBox:
            c[ObjectRow::X] = num(std::min(p.get(box_fields::left), p.get(box_fields::right)));
            c[ObjectRow::Y] = num(std::min(p.get(box_fields::top), p.get(box_fields::bottom)));
            break;
        case FigureKind::QrCode:
        case FigureKind::Aztec:
        case FigureKind::DataMatrix:
            position(qr_code_fields::x, qr_code_fields::y); // x and y lead every 2-D kind
            c[ObjectRow::Rotation] = t.rotations[0];
            break;
        case FigureKind::Line:
        case FigureKind::DownloadedFont:
            break;
        }
        c[ObjectRow::Data] = figureDataText(document, f, options);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace etiqora
