// Payload accessors sit at the stored offsets of every kind, little-endian.
#include <gtest/gtest.h>

#include <string>

#include "document/payload_fields.h"

using namespace etiqora;

namespace {

struct Expected {
    FigureKind kind;
    const char* name;
    int offset;
    FieldType type;
};

// Offsets and types of the stored layout, field by field.
const Expected layout[] = {
    {FigureKind::Text, "x", 0, FieldType::I16}, {FigureKind::Text, "y", 2, FieldType::I16},
    {FigureKind::Text, "xMul", 4, FieldType::I16}, {FigureKind::Text, "yMul", 6, FieldType::I16},
    {FigureKind::Text, "font", 8, FieldType::I16}, {FigureKind::Text, "style", 10, FieldType::I16},
    {FigureKind::Text, "rotation", 12, FieldType::I16}, {FigureKind::Text, "extent", 14, FieldType::I16},
    {FigureKind::Text, "data", 16, FieldType::String},
    {FigureKind::Barcode, "barcodeType", 0, FieldType::I16}, {FigureKind::Barcode, "x", 2, FieldType::I16},
    {FigureKind::Barcode, "y", 4, FieldType::I16}, {FigureKind::Barcode, "height", 6, FieldType::I16},
    {FigureKind::Barcode, "narrow", 8, FieldType::I16}, {FigureKind::Barcode, "wide", 10, FieldType::I16},
    {FigureKind::Barcode, "humanReadable", 12, FieldType::I16}, {FigureKind::Barcode, "rotation", 14, FieldType::I16},
    {FigureKind::Barcode, "barsWidth", 16, FieldType::I16}, {FigureKind::Barcode, "totalWidth", 18, FieldType::I16},
    {FigureKind::Barcode, "data", 20, FieldType::String},
    {FigureKind::Bar, "x", 0, FieldType::I16}, {FigureKind::Bar, "y", 2, FieldType::I16},
    {FigureKind::Bar, "width", 4, FieldType::I16}, {FigureKind::Bar, "height", 6, FieldType::I16},
    {FigureKind::Bar, "colour", 8, FieldType::I16},
    {FigureKind::Line, "x", 0, FieldType::I16}, {FigureKind::Line, "y", 2, FieldType::I16},
    {FigureKind::Line, "x2", 4, FieldType::I16}, {FigureKind::Line, "y2", 6, FieldType::I16},
    {FigureKind::Line, "thickness", 8, FieldType::I16}, {FigureKind::Line, "colour", 10, FieldType::I16},
    {FigureKind::Box, "left", 0, FieldType::I16}, {FigureKind::Box, "top", 2, FieldType::I16},
    {FigureKind::Box, "right", 4, FieldType::I16}, {FigureKind::Box, "bottom", 6, FieldType::I16},
    {FigureKind::Box, "thickness", 8, FieldType::I16},
    {FigureKind::RoundBox, "left", 0, FieldType::I16}, {FigureKind::RoundBox, "top", 2, FieldType::I16},
    {FigureKind::RoundBox, "right", 4, FieldType::I16}, {FigureKind::RoundBox, "bottom", 6, FieldType::I16},
    {FigureKind::RoundBox, "thickness", 8, FieldType::I16}, {FigureKind::RoundBox, "radius", 10, FieldType::I16},
    {FigureKind::Ellipse, "x", 0, FieldType::I16}, {FigureKind::Ellipse, "y", 2, FieldType::I16},
    {FigureKind::Ellipse, "radiusX", 4, FieldType::I16}, {FigureKind::Ellipse, "radiusY", 6, FieldType::I16},
    {FigureKind::Ellipse, "thickness", 8, FieldType::I16}, {FigureKind::Ellipse, "quadrants", 10, FieldType::U8},
    {FigureKind::Picture, "x", 0, FieldType::I16}, {FigureKind::Picture, "y", 2, FieldType::I16},
    {FigureKind::Picture, "width", 4, FieldType::U16}, {FigureKind::Picture, "height", 6, FieldType::U16},
    {FigureKind::Picture, "dataSize", 8, FieldType::U16}, {FigureKind::Picture, "name", 10, FieldType::String},
    {FigureKind::DownloadedFont, "fontByte0", 0, FieldType::U16},
    {FigureKind::DownloadedFont, "fontHeight", 2, FieldType::U16},
    {FigureKind::DownloadedFont, "dataSize", 4, FieldType::U16},
    {FigureKind::DownloadedFont, "name", 6, FieldType::String},
    {FigureKind::Pdf417, "x", 0, FieldType::I16}, {FigureKind::Pdf417, "y", 2, FieldType::I16},
    {FigureKind::Pdf417, "maxWidth", 4, FieldType::U16}, {FigureKind::Pdf417, "maxHeight", 6, FieldType::U16},
    {FigureKind::Pdf417, "columns", 8, FieldType::U16}, {FigureKind::Pdf417, "rows", 10, FieldType::U16},
    {FigureKind::Pdf417, "ecLevel", 12, FieldType::U8}, {FigureKind::Pdf417, "compaction", 13, FieldType::U8},
    {FigureKind::Pdf417, "position", 14, FieldType::U8}, {FigureKind::Pdf417, "moduleWidth", 15, FieldType::U8},
    {FigureKind::Pdf417, "moduleHeight", 16, FieldType::U8}, {FigureKind::Pdf417, "rotation", 17, FieldType::U8},
    {FigureKind::QrCode, "x", 0, FieldType::I16}, {FigureKind::QrCode, "y", 2, FieldType::I16},
    {FigureKind::QrCode, "size", 4, FieldType::U16}, {FigureKind::QrCode, "ecLevel", 6, FieldType::U8},
    {FigureKind::QrCode, "version", 7, FieldType::U8}, {FigureKind::QrCode, "moduleSize", 8, FieldType::U8},
    {FigureKind::QrCode, "model", 9, FieldType::U8},
    {FigureKind::Aztec, "x", 0, FieldType::I16}, {FigureKind::Aztec, "y", 2, FieldType::I16},
    {FigureKind::Aztec, "size", 4, FieldType::U16}, {FigureKind::Aztec, "option", 6, FieldType::I16},
    {FigureKind::Aztec, "moduleSize", 8, FieldType::U8}, {FigureKind::Aztec, "gs1", 9, FieldType::U8},
    {FigureKind::Aztec, "inverse", 10, FieldType::U8},
    {FigureKind::DataMatrix, "x", 0, FieldType::I16}, {FigureKind::DataMatrix, "y", 2, FieldType::I16},
    {FigureKind::DataMatrix, "width", 4, FieldType::U16}, {FigureKind::DataMatrix, "height", 6, FieldType::U16},
    {FigureKind::DataMatrix, "moduleSize", 8, FieldType::U8}, {FigureKind::DataMatrix, "rows", 9, FieldType::U8},
    {FigureKind::DataMatrix, "columns", 10, FieldType::U8}, {FigureKind::DataMatrix, "options", 11, FieldType::U8},
    {FigureKind::DataMatrix, "rotation", 12, FieldType::U8},
    {FigureKind::TrueTypeText, "x", 0, FieldType::I16}, {FigureKind::TrueTypeText, "y", 2, FieldType::I16},
    {FigureKind::TrueTypeText, "width", 4, FieldType::U16}, {FigureKind::TrueTypeText, "height", 6, FieldType::U16},
    {FigureKind::TrueTypeText, "font", 8, FieldType::I16}, {FigureKind::TrueTypeText, "style", 10, FieldType::I16},
    {FigureKind::TrueTypeText, "rotation", 12, FieldType::I16},
    {FigureKind::TrueTypeText, "extent", 14, FieldType::I16},
    {FigureKind::TrueTypeText, "spacing", 16, FieldType::I16},
    {FigureKind::TrueTypeText, "data", 18, FieldType::String},
};

} // namespace

TEST(PayloadFields, EveryFieldAtItsStoredOffset) {
    for (const Expected& e : layout) {
        const FieldInfo* f = findPayloadField(e.kind, e.name);
        ASSERT_NE(f, nullptr) << kindName(e.kind) << "." << e.name;
        EXPECT_EQ(f->offset, e.offset) << kindName(e.kind) << "." << e.name;
        EXPECT_EQ(f->type, e.type) << kindName(e.kind) << "." << e.name;
    }
    int listed = 0;
    for (int k = 0; k < FigureKindCount; ++k) listed += static_cast<int>(payloadFields(FigureKind(k)).size());
    EXPECT_EQ(listed, static_cast<int>(std::size(layout)));
}

TEST(PayloadFields, NumbersAreLittleEndianAndSigned) {
    FigurePayload p;
    p.set(barcode_fields::x, std::int16_t{-2});
    EXPECT_EQ(p.bytes()[2], 0xFE);
    EXPECT_EQ(p.bytes()[3], 0xFF);
    p.set(pdf417_fields::maxWidth, std::uint16_t{0x1234});
    EXPECT_EQ(p.bytes()[4], 0x34);
    EXPECT_EQ(p.bytes()[5], 0x12);
    const FieldInfo* x = findPayloadField(FigureKind::Barcode, "x");
    EXPECT_EQ(readNumber(p, *x), -2);
    writeNumber(p, *x, 300);
    EXPECT_EQ(p.get(barcode_fields::x), 300);
    writeNumber(p, *findPayloadField(FigureKind::Pdf417, "rotation"), 259); // a byte keeps its low 8 bits
    EXPECT_EQ(p.get(pdf417_fields::rotation), 3);
    EXPECT_EQ(readNumber(p, *findPayloadField(FigureKind::Pdf417, "maxWidth")), 0x1234);
}

TEST(PayloadFields, InlineStringsAreCutAndKeepBytesAfterTheTerminator) {
    FigurePayload p;
    p.bytes().fill(0x77);
    p.setString(barcode_fields::data, "AB");
    EXPECT_EQ(p.getString(barcode_fields::data), "AB");
    EXPECT_EQ(p.bytes()[22], 0);
    EXPECT_EQ(p.bytes()[23], 0x77);
    p.setString(barcode_fields::data, std::string(100, 'Z'));
    EXPECT_EQ(p.getString(barcode_fields::data).size(), 63u);
    EXPECT_EQ(p.bytes()[20 + 63], 0);
    EXPECT_EQ(p.bytes()[20 + 64], 0x77);
}
