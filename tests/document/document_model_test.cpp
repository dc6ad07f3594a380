// The label document: list invariants, picture sharing, downloaded fonts, templates and counters.
#include <gtest/gtest.h>

#include <vector>

#include "document/figure_templates.h"
#include "document/label_document.h"

using namespace etiqora;

namespace {

Figure textFigure(int x) {
    Figure f;
    f.kind = FigureKind::Text;
    f.payload.set(text_fields::x, static_cast<std::int16_t>(x));
    return f;
}

std::vector<int> xs(const FigureList& list) {
    std::vector<int> out;
    for (const Figure& f : list) out.push_back(f.payload.get(text_fields::x));
    return out;
}

Figure picture(std::shared_ptr<PictureBlock> block) {
    Figure f;
    f.kind = FigureKind::Picture;
    f.block = std::move(block);
    return f;
}

} // namespace

TEST(FigureList, AppendInsertRemoveKeepHeadTailAndCount) {
    FigureList list;
    EXPECT_EQ(list.head(), nullptr);
    Figure& first = list.AppendFigure(textFigure(1));
    EXPECT_EQ(list.head(), &first);
    EXPECT_EQ(list.tail(), &first);

    list.AppendFigure(textFigure(2));
    list.InsertCopyAtHead(textFigure(0));
    EXPECT_EQ(xs(list), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list.CountFigures(), 3);

    list.RemoveFigure(list.tail());
    EXPECT_EQ(xs(list), (std::vector<int>{0, 1}));
    list.RemoveFigure(list.head());
    EXPECT_EQ(list.head(), list.tail());
    list.RemoveFigure(list.head());
    EXPECT_EQ(list.head(), nullptr);
    EXPECT_EQ(list.tail(), nullptr);
    EXPECT_EQ(list.CountFigures(), 0);

    FigureList other;
    other.InsertCopyAtHead(textFigure(5));
    EXPECT_EQ(other.head(), other.tail());
    other.AppendFigure(textFigure(6));
    other.ClearFigures();
    EXPECT_EQ(other.CountFigures(), 0);
    EXPECT_EQ(other.head(), nullptr);
}

TEST(FigureList, NewFiguresStartUnflaggedAndCopiesOwnTheirText) {
    FigureList list;
    Figure src = textFigure(3);
    src.flags = Selected | Hit;
    src.copyMark = 1;
    src.text = u"hello";
    Figure& appended = list.AppendFigure(src);
    EXPECT_EQ(appended.flags, 0);
    EXPECT_EQ(appended.copyMark, 0);
    Figure& copy = list.InsertCopyAtHead(appended);
    copy.text[0] = u'j';
    EXPECT_EQ(appended.text, u"hello");
}

TEST(FigureList, PicturesShareOneBlockUntilTheLastIsRemoved) {
    auto block = std::make_shared<PictureBlock>();
    block->bytes = {1, 2, 0xAA, 0x55};
    std::weak_ptr<PictureBlock> watch = block;

    FigureList list;
    Figure& a = list.AppendFigure(picture(block));
    Figure& b = list.InsertCopyAtHead(a);
    block->setShareCount(2); // the caller of a paste raises the count
    block.reset();

    list.RemoveFigure(&a);
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(b.block->shareCount(), 1);
    EXPECT_EQ(b.block->bytesPerRow(), 2);
    list.RemoveFigure(&b);
    EXPECT_TRUE(watch.expired());
}

TEST(FigureList, MoveToHeadAndTail) {
    FigureList list;
    for (int x : {1, 2, 3}) list.AppendFigure(textFigure(x));
    list.moveToTail(list.head());
    EXPECT_EQ(xs(list), (std::vector<int>{2, 3, 1}));
    list.moveToHead(list.tail());
    EXPECT_EQ(xs(list), (std::vector<int>{1, 2, 3}));
}

TEST(LabelDocument, DownloadedFontWithAnExistingLetterReplacesItsData) {
    LabelDocument doc;
    doc.figures.AppendFigure(textFigure(1));
    doc.addDownloadedFont('A', {10, 0, 24, 1, 2});
    Figure& replaced = doc.addDownloadedFont('A', {7, 0, 16, 9, 9, 9, 9});
    EXPECT_EQ(doc.figures.CountFigures(), 2);
    EXPECT_EQ(replaced.payload.get(downloaded_font_fields::fontByte0), 7);
    EXPECT_EQ(replaced.payload.get(downloaded_font_fields::fontHeight), 16);
    EXPECT_EQ(replaced.payload.get(downloaded_font_fields::dataSize), 7);
    EXPECT_EQ(replaced.fontData.size(), 7u);
    doc.addDownloadedFont('B', {1, 0, 8});
    EXPECT_EQ(doc.figures.CountFigures(), 3);
}

TEST(LabelDocument, NewLabelClearsFiguresAndSlotsButKeepsSetup) {
    LabelDocument doc;
    doc.setup.Width = 800;
    doc.figures.AppendFigure(textFigure(1));
    doc.variables.variables[4].defined = 1;
    doc.variables.counters[7].defined = 1;
    EXPECT_EQ(doc.variables.CountDefined(), 2);
    doc.NewLabel();
    EXPECT_EQ(doc.figures.CountFigures(), 0);
    EXPECT_EQ(doc.variables.CountDefined(), 0);
    EXPECT_EQ(doc.setup.Width, 800);
}

TEST(VariableTable, AdvanceCountersBySetsTimesStep) {
    struct Case {
        const char* value;
        int step;
        int sets;
        const char* expected;
    };
    const Case cases[] = {
        {"0007", -5, 3, "-8"}, {"abc", 1, 3, "3"}, {"12xy", 10, 1, "22"},
        {"-3", 2, 0, "-3"},    {"", 9999, 2, "19998"}, {"9223372036854775807", 1, 1, "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        VariableTable table;
        table.counters[2].defined = 1;
        table.counters[2].step = static_cast<std::int16_t>(c.step);
        table.counters[2].setValue(c.value);
        table.variables[0].setValue("0007");
        table.variables[0].defined = 1;
        table.AdvanceCounters(c.sets);
        EXPECT_EQ(table.counters[2].valueString(), c.expected) << c.value;
        std::string expected = c.expected;
        EXPECT_EQ(table.counters[2].valueTextString(), std::u16string(expected.begin(), expected.end()));
        EXPECT_EQ(table.variables[0].valueString(), "0007");
    }
}

TEST(VariableTable, SlotStoredLayoutRoundTrips) {
    VariableSlot s;
    s.defined = 1;
    s.length = 12;
    s.justify = 3;
    s.fill = '0';
    s.step = -2;
    s.setPrompt("Lot number");
    s.setValue("0042");
    s.setValueText(u"0042");
    auto bytes = s.toBytes();
    EXPECT_EQ(bytes.size(), 226u);
    EXPECT_EQ(bytes[4], 0xFE);
    EXPECT_EQ(bytes[5], 0xFF);
    EXPECT_EQ(bytes[6], 'L');
    EXPECT_EQ(bytes[6 + 27], '0');
    EXPECT_EQ(bytes[6 + 27 + 65], '0');
    EXPECT_EQ(bytes[6 + 27 + 65 + 1], 0);
    EXPECT_EQ(VariableSlot::fromBytes(bytes.data()), s);
}

TEST(FigureTemplates, InitialValues) {
    FigureTemplates t;
    struct Case {
        FigureKind kind;
        std::vector<std::pair<I16, int>> fields;
    };
    const Case cases[] = {
        {FigureKind::Text, {{text_fields::x, 40}, {text_fields::y, 40}, {text_fields::xMul, 1},
                            {text_fields::yMul, 1}, {text_fields::font, 3}, {text_fields::style, 0}}},
        {FigureKind::Barcode, {{barcode_fields::barcodeType, 8}, {barcode_fields::height, 80},
                               {barcode_fields::narrow, 2}, {barcode_fields::wide, 3},
                               {barcode_fields::humanReadable, 2}}},
        {FigureKind::Bar, {{bar_fields::width, 100}, {bar_fields::height, 20}, {bar_fields::colour, 0}}},
        {FigureKind::Line, {{line_fields::x2, 140}, {line_fields::y2, 90}, {line_fields::thickness, 4}}},
        {FigureKind::Box, {{box_fields::right, 140}, {box_fields::bottom, 90}, {box_fields::thickness, 4}}},
        {FigureKind::RoundBox, {{round_box_fields::radius, 10}, {round_box_fields::thickness, 4}}},
        {FigureKind::Ellipse, {{ellipse_fields::radiusX, 80}, {ellipse_fields::thickness, 16}}},
        {FigureKind::TrueTypeText, {{true_type_text_fields::spacing, 0}, {true_type_text_fields::font, 0}}},
    };
    for (const Case& c : cases)
        for (auto [field, value] : c.fields) EXPECT_EQ(t.payload(c.kind).get(field), value) << kindName(c.kind);
    EXPECT_EQ(t.payload(FigureKind::TrueTypeText).get(true_type_text_fields::width), 40);
    EXPECT_EQ(t.payload(FigureKind::Ellipse).get(ellipse_fields::quadrants), 15);
    EXPECT_EQ(t.payload(FigureKind::Barcode).getString(barcode_fields::data), "\"123456789012\"");
    EXPECT_EQ(t.payload(FigureKind::Pdf417).get(pdf417_fields::maxWidth), 170);
    EXPECT_EQ(t.payload(FigureKind::Pdf417).get(pdf417_fields::moduleHeight), 24);
    EXPECT_EQ(t.payload(FigureKind::Pdf417).get(pdf417_fields::position), 1);
    EXPECT_EQ(t.offeredText(FigureKind::Text), u"\"Text\"");
    t.rememberedText = u"\"Hi\"";
    EXPECT_EQ(t.offeredText(FigureKind::Text), u"\"Hi\"");
    EXPECT_EQ(t.offeredText(FigureKind::TrueTypeText), u"\"Text\"");
    EXPECT_EQ(t.twoDEditingText, "\"2D-Barcode\"");
}

TEST(FigureTemplates, TwoDTemplatesAreSetAfreshAndPicturesNamedByNumber) {
    FigureTemplates t;
    t.payload(FigureKind::QrCode).set(qr_code_fields::version, std::uint8_t{7});
    t.resetTwoDTemplate(FigureKind::QrCode, 12, -3);
    const FigurePayload& q = t.payload(FigureKind::QrCode);
    EXPECT_EQ(q.get(qr_code_fields::x), 12);
    EXPECT_EQ(q.get(qr_code_fields::y), -3);
    EXPECT_EQ(q.get(qr_code_fields::version), 0);
    EXPECT_EQ(q.get(qr_code_fields::ecLevel), 1);
    EXPECT_EQ(q.get(qr_code_fields::moduleSize), 4);
    EXPECT_EQ(q.get(qr_code_fields::model), 2);
    t.resetTwoDTemplate(FigureKind::DataMatrix, 1, 2);
    EXPECT_EQ(t.payload(FigureKind::DataMatrix).get(data_matrix_fields::moduleSize), 4);
    EXPECT_EQ(defaultPictureName(12345), "PICT2345");
    t.resetPictureTemplate(7);
    EXPECT_EQ(t.payload(FigureKind::Picture).getString(picture_fields::name), "PICT0007");
}

// Every byte of a 2-D template is set afresh, whatever an earlier figure left in it.
TEST(FigureTemplates, TwoDResetLeavesOnlyPositionAndDefaults) {
    struct Case {
        FigureKind kind;
        std::vector<std::pair<int, std::uint8_t>> nonZero; // offset, byte
    };
    const Case cases[] = {
        {FigureKind::QrCode, {{0, 0x30}, {1, 0x01}, {2, 0xF6}, {3, 0xFF}, {6, 1}, {8, 4}, {9, 2}}},
        {FigureKind::Aztec, {{0, 0x30}, {1, 0x01}, {2, 0xF6}, {3, 0xFF}, {8, 4}}},
        {FigureKind::DataMatrix, {{0, 0x30}, {1, 0x01}, {2, 0xF6}, {3, 0xFF}, {8, 4}}},
    };
    for (const Case& c : cases) {
        FigureTemplates t;
        t.payload(c.kind).bytes().fill(0xFF);
        t.resetTwoDTemplate(c.kind, 0x130, -10);
        std::array<std::uint8_t, PayloadSize> expected{};
        for (auto [offset, value] : c.nonZero) expected[offset] = value;
        EXPECT_EQ(t.payload(c.kind).bytes(), expected) << kindName(c.kind);
    }
}

TEST(FigureTemplates, PictureTemplateStartsNamedByThePictureNumber) {
    const FigureTemplates fresh;
    EXPECT_EQ(fresh.payload(FigureKind::Picture).getString(picture_fields::name), "PICT0001");
    EXPECT_EQ(fresh.payload(FigureKind::Picture).get(picture_fields::x), 40);
    EXPECT_EQ(fresh.payload(FigureKind::Picture).get(picture_fields::y), 40);
    const FigureTemplates numbered(20017);
    EXPECT_EQ(numbered.payload(FigureKind::Picture).getString(picture_fields::name), "PICT0017");
}
