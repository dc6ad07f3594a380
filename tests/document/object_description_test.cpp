// Object list rows: descriptions of every kind, positions, rotation entries, data and numbering.
#include <gtest/gtest.h>

#include "document/object_description.h"

using namespace etiqora;

namespace {

Figure make(FigureKind kind, std::initializer_list<int> leadingWords) {
    Figure f;
    f.kind = kind;
    std::uint16_t offset = 0;
    for (int v : leadingWords) {
        f.payload.set(I16{offset}, static_cast<std::int16_t>(v));
        offset += 2;
    }
    return f;
}

template <typename T> Figure with(Figure f, PayloadField<T> field, int v) {
    f.payload.set(field, static_cast<T>(v));
    return f;
}

} // namespace

TEST(ObjectDescription, EveryKindReadsAsTheListShowsIt) {
    LabelDocument doc;
    doc.addDownloadedFont('K', {1, 0, 20});
    Figure picture = make(FigureKind::Picture, {1, 2, 100, 50});
    picture.payload.setString(picture_fields::name, "LOGO");
    Figure tt =
        with(make(FigureKind::TrueTypeText, {1, 2, 40, 30, 2, 4 * 3 + 1}), true_type_text_fields::spacing, 0);
    Figure ttOne = make(FigureKind::TrueTypeText, {1, 2, 1, 1, 0, 4});

    struct Case {
        Figure figure;
        const char* expected;
    } cases[] = {
        {make(FigureKind::Text, {0, 0, 2, 1, 3}), "Text  (Font 3), 2x1"},
        {make(FigureKind::Text, {0, 0, 1, 1, 0}), "Text  (Font 0)"},
        {make(FigureKind::Text, {0, 0, 1, 3, 6}), "Text  (Font K), 1x3"},
        {make(FigureKind::Text, {0, 0, 1, 1, 9}), "Text  (Font 9)"},
        {make(FigureKind::Barcode, {8}), "Barcode  EAN 13"},
        {make(FigureKind::Barcode, {32}), "Barcode  Japanese Postnet"},
        {make(FigureKind::Bar, {0, 0, 100, 20}), "Rectangle  (100x20)"},
        {make(FigureKind::Line, {-5, 6, 7, 8}), "Diagonal Line  (-5,6 7,8)"},
        {make(FigureKind::Box, {140, 40, 40, 90}), "Box  (-100x50)"},
        {make(FigureKind::RoundBox, {40, 40, 140, 90, 4, 10}), "Rounded Box  (100x50, R=10)"},
        {make(FigureKind::Ellipse, {0, 0, 80, 60}), "Ellipse  (Size 80x60)"},
        {picture, "Picture  \"LOGO \" (100x50)"},
        {make(FigureKind::Pdf417, {0, 0, -1, 64}), "PDF417  (Max 65535x64)"},
        {with(with(with(make(FigureKind::QrCode, {}), qr_code_fields::moduleSize, 4), qr_code_fields::version,
                   0),
              qr_code_fields::model, 2),
         "QR Code  (s=4, v=0, m=3)"},
        {with(make(FigureKind::Aztec, {0, 0, 0, 0}), aztec_fields::moduleSize, 4), "Aztec  (s=4, Auto)"},
        {with(with(make(FigureKind::Aztec, {0, 0, 0, 23}), aztec_fields::moduleSize, 3), aztec_fields::gs1,
              1),
         "Aztec  (s=3, ECL=23, GS1)"},
        {with(make(FigureKind::Aztec, {0, 0, 0, 102}), aztec_fields::inverse, 1),
         "Aztec  (s=0, Compact, s=2, Inv)"},
        {make(FigureKind::Aztec, {0, 0, 0, 232}), "Aztec  (s=0, s=32)"},
        {make(FigureKind::Aztec, {0, 0, 0, 300}), "Aztec  (s=0, Rune)"},
        {make(FigureKind::Aztec, {0, 0, 0, 150}), "Aztec  (s=0)"},
        {with(make(FigureKind::DataMatrix, {}), data_matrix_fields::moduleSize, 4),
         "DataMatrix  (s=4, Auto)"},
        {with(with(make(FigureKind::DataMatrix, {}), data_matrix_fields::options, 1),
              data_matrix_fields::rotation, 2),
         "DataMatrix  (s=0, Auto, x=2, NS)"},
        {with(with(with(make(FigureKind::DataMatrix, {}), data_matrix_fields::rows, 12),
                   data_matrix_fields::columns, 36),
              data_matrix_fields::options, 2),
         "DataMatrix  (s=0, r=12, c=36, DMRE)"},
        {tt, "TrueType Text  (Font 2,BI), 40x30"},
        {ttOne, "TrueType Text  (Font 0,B)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describeFigure(doc, c.figure), c.expected);
}

TEST(ObjectDescription, TranslatedWordsAreUsed) {
    LabelDocument doc;
    MessageTable messages;
    messages.setText("SizeLb", "Gr\xC3\xB6\xC3\x9F" "e");
    messages.setText("MaxSizeLb", "Maximal");
    DescriptionTexts german = DescriptionTexts::fromMessages(messages);
    german.kindCaptions[static_cast<int>(FigureKind::Bar)] = "Balken";
    EXPECT_EQ(describeFigure(doc, make(FigureKind::Ellipse, {0, 0, 8, 9}), german),
              "Ellipse  (Gr\xC3\xB6\xC3\x9F" "e 8x9)");
    EXPECT_EQ(describeFigure(doc, make(FigureKind::Pdf417, {0, 0, 8, 9}), german), "PDF417  (Maximal 8x9)");
    EXPECT_EQ(describeFigure(doc, make(FigureKind::Bar, {0, 0, 8, 9}), german), "Balken  (8x9)");
    EXPECT_EQ(describeFigure(doc, make(FigureKind::Text, {0, 0, 1, 1, 1}), german), "Text  (Font 1)");
}

TEST(ObjectRows, ColumnsSkipFontsAndFollowTheKinds) {
    LabelDocument doc;
    doc.setup.Language = 7; // Windows 1252: 0xFC is ü, 0xDF is ß
    Figure text = make(FigureKind::Text, {-3, 7, 1, 1, 2, 0, 1});
    text.payload.setString(text_fields::data, "\"Gr\xFC\xDF\"");
    doc.figures.AppendFigure(text);
    doc.addDownloadedFont('A', {1, 0, 20});
    doc.figures.AppendFigure(make(FigureKind::Line, {1, 2, 3, 4}));
    doc.figures.AppendFigure(make(FigureKind::Box, {50, 60, 10, 20}));
    Figure qr = make(FigureKind::QrCode, {5, 6});
    qr.data = "\"QR\"";
    doc.figures.AppendFigure(qr);
    doc.figures.AppendFigure(make(FigureKind::Bar, {9, 9, 1, 1}));
    doc.figures.head()->flags = Selected;

    std::vector<ObjectRow> rows = buildObjectRows(doc);
    ASSERT_EQ(rows.size(), 5u);
    using C = ObjectRow;
    std::vector<std::array<std::string, 7>> expected = {
        {" 1", "#", "Text  (Font 2)", "-3", "7", "90 deg", "\"Gr\xC3\xBC\xC3\x9F\""},
        {" 2", "", "Diagonal Line  (1,2 3,4)", "", "", "", ""},
        {" 3", "", "Box  (-40x-40)", "10", "20", "", ""},
        {" 4", "", "QR Code  (s=0, v=0, m=1)", "5", "6", "None", "\"QR\""},
        {" 5", "", "Rectangle  (1x1)", "9", "9", "", ""},
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int c = C::Number; c <= C::Data; ++c)
            EXPECT_EQ(rows[r].columns[c], expected[r][c]) << r << "," << c;
        EXPECT_EQ(rows[r].columns[C::Unused], "");
    }
    EXPECT_EQ(rows[0].figure, doc.figures.head());
}

TEST(ObjectRows, Utf8LabelDataIsDecoded) {
    LabelDocument doc;
    doc.setup.Language = 99;
    Figure barcode = make(FigureKind::Barcode, {0});
    barcode.payload.setString(barcode_fields::data, "\"\xE2\x82\xAC\"");
    doc.figures.AppendFigure(barcode);
    EXPECT_EQ(buildObjectRows(doc)[0].columns[ObjectRow::Data], "\"\xE2\x82\xAC\"");
    EXPECT_EQ(buildObjectRows(doc)[0].columns[ObjectRow::Rotation], "None");
}

TEST(ObjectRows, DataIsDecodedWithTheLabelsCodePage) {
    LabelDocument doc;
    doc.setup.Language = 0; // code page 437: 0x81 is ü
    Figure text = make(FigureKind::Text, {0});
    text.payload.setString(text_fields::data, "\"\x81\"");
    doc.figures.AppendFigure(text);
    EXPECT_EQ(buildObjectRows(doc)[0].columns[ObjectRow::Data], "\"\xC3\xBC\"");
}
