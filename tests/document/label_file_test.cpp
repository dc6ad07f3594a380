// The label file: a hand-built fixture read field by field and written back byte for byte, round
// trips of every kind, picture sharing, slot forms, font numbers, bad records and safe saving.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "document/label_file.h"
#include "document/payload_fields.h"
#include "support/test_paths.h"
#include "text/east_asian.h"

using namespace etiqora;

namespace {

std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<const Figure*> figuresOf(const LabelDocument& doc) {
    std::vector<const Figure*> out;
    for (const Figure& f : doc.figures)
        out.push_back(&f);
    return out;
}

// A temporary folder removed at the end of the test.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        path = std::filesystem::temp_directory_path() /
               ("etiqora_lf_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

Figure makeFigure(FigureKind kind) {
    Figure f;
    f.kind = kind;
    return f;
}

Figure line(int x, int y, int x2, int y2) {
    Figure f = makeFigure(FigureKind::Line);
    f.payload.set(line_fields::x, static_cast<std::int16_t>(x));
    f.payload.set(line_fields::y, static_cast<std::int16_t>(y));
    f.payload.set(line_fields::x2, static_cast<std::int16_t>(x2));
    f.payload.set(line_fields::y2, static_cast<std::int16_t>(y2));
    f.payload.set(line_fields::thickness, std::int16_t{2});
    return f;
}

Figure picture(const std::string& name, std::shared_ptr<PictureBlock> block, int x) {
    Figure f = makeFigure(FigureKind::Picture);
    f.payload.set(picture_fields::x, static_cast<std::int16_t>(x));
    f.payload.set(picture_fields::width, std::uint16_t{16});
    f.payload.set(picture_fields::height, std::uint16_t{1});
    f.payload.set(picture_fields::dataSize, static_cast<std::uint16_t>(block ? block->bytes.size() : 0));
    f.payload.setString(picture_fields::name, name);
    f.block = std::move(block);
    return f;
}

std::shared_ptr<PictureBlock> block(std::uint8_t share, std::vector<std::uint8_t> rows) {
    auto b = std::make_shared<PictureBlock>();
    b->bytes = {share, 2};
    b->bytes.insert(b->bytes.end(), rows.begin(), rows.end());
    return b;
}

// A header for the given setup followed by the given record bytes.
std::vector<std::uint8_t> fileWith(std::vector<std::uint8_t> records) {
    LabelDocument empty;
    std::vector<std::uint8_t> bytes = writeLabelBytes(empty);
    bytes.insert(bytes.end(), records.begin(), records.end());
    return bytes;
}

std::vector<std::uint8_t> lineRecord() {
    return {'L', 0, 12, 1, 0, 2, 0, 3, 0, 4, 0, 1, 0, 0, 0};
}

} // namespace

TEST(LabelFileFixture, HandBuiltFileReadsFieldByField) {
    LabelDocument doc;
    LabelReadResult r = loadLabelFile(test::fixture("sample.vlb"), doc);
    ASSERT_TRUE(r.replaced);
    EXPECT_TRUE(r.messageLabel.empty());

    const LabelSetup& s = doc.setup;
    EXPECT_EQ(s.Width, 400);
    EXPECT_EQ(s.Length, 300);
    EXPECT_EQ(s.LeftMargin, 16);
    EXPECT_EQ(s.TopMargin, 8);
    EXPECT_EQ(s.Offset, -16);
    EXPECT_EQ(s.Orientation, 1);
    EXPECT_EQ(s.TextType, 1);
    EXPECT_EQ(s.Darkness, 10);
    EXPECT_EQ(s.Speed, 3);
    EXPECT_EQ(s.LabelGap, 24);
    EXPECT_EQ(s.PaperType, 1);
    EXPECT_EQ(s.DateFormat, "DD-MN-Y4");
    EXPECT_EQ(s.TimeFormat, "H:M");

    const VariableSlot& v2 = doc.variables.variables[2];
    EXPECT_EQ(v2.defined, 1);
    EXPECT_EQ(v2.length, 10);
    EXPECT_EQ(v2.fill, '0');
    EXPECT_EQ(v2.promptString(), "Name?");
    EXPECT_EQ(v2.valueString(), "Bob");
    EXPECT_EQ(v2.valueTextString(), u"Bob");
    EXPECT_EQ(doc.variables.counters[0].step, -5);
    EXPECT_EQ(doc.variables.counters[0].valueString(), "0007");
    EXPECT_EQ(doc.variables.counters[1].step, 200);
    EXPECT_EQ(doc.variables.counters[1].promptString(), "Big");
    EXPECT_EQ(doc.variables.CountDefined(), 3);

    auto figs = figuresOf(doc);
    ASSERT_EQ(figs.size(), 15u);
    std::string letters;
    for (const Figure* f : figs)
        letters += recordLetter(f->kind);
    EXPECT_EQ(letters, "EABRLXxKGGbqadt");

    const Figure& font = *figs[0];
    EXPECT_EQ(font.fontData, (std::vector<std::uint8_t>{3, 0, 24, 0, 1, 2}));
    EXPECT_EQ(font.payload.get(downloaded_font_fields::fontHeight), 24);

    const Figure& text = *figs[1];
    EXPECT_EQ(text.payload.get(text_fields::font), 6) << "stored 65 is the first downloaded font";
    EXPECT_EQ(text.payload.get(text_fields::xMul), 2);
    EXPECT_EQ(text.payload.getString(text_fields::data), "\"Hi\"");
    EXPECT_EQ(text.text, u"\"Hi\"");

    EXPECT_EQ(figs[3]->payload.get(bar_fields::x), -8);

    const Figure& pic1 = *figs[8];
    const Figure& pic2 = *figs[9];
    ASSERT_TRUE(pic1.block);
    EXPECT_EQ(pic1.block, pic2.block);
    EXPECT_EQ(pic1.block->shareCount(), 2);
    EXPECT_EQ(pic2.payload.get(picture_fields::dataSize), 8) << "the sharer takes the owner's dataSize";

    EXPECT_EQ(figs[11]->data, "\"QR\"");
    EXPECT_EQ(figs[11]->payload.get(qr_code_fields::model), 2);
    EXPECT_EQ(figs[14]->payload.get(true_type_text_fields::font), 0);
    EXPECT_EQ(figs[14]->text, u"\"TT\"");
}

TEST(LabelFileFixture, WritingTheReadFileGivesTheSameBytes) {
    std::vector<std::uint8_t> original = readBytes(test::fixture("sample.vlb"));
    LabelDocument doc;
    ASSERT_TRUE(readLabelBytes(original, doc).replaced);
    EXPECT_EQ(writeLabelBytes(doc), original);
}

TEST(LabelFileFixture, FontNumbersFollowTheHighestResidentFont) {
    LabelDocument doc;
    LabelFileOptions eastAsian{6, 3};
    ASSERT_TRUE(loadLabelFile(test::fixture("sample.vlb"), doc, eastAsian).replaced);
    const Figure& text = *std::next(doc.figures.begin());
    EXPECT_EQ(text.payload.get(text_fields::font), 7);
    // Written with the same setting, the font is stored as 65 again.
    EXPECT_EQ(writeLabelBytes(doc, eastAsian), readBytes(test::fixture("sample.vlb")));
}

TEST(LabelFile, EveryKindRoundTrips) {
    LabelDocument doc;
    doc.setup.Width = 832;
    doc.setup.Length = 3000;
    doc.setup.Offset = -128;
    doc.setup.Language = 99;
    doc.setup.DateFormat = "Y4-MN-DD";
    VariableSlot& v = doc.variables.variables[31];
    v.defined = 1;
    v.length = 20;
    v.setPrompt("Prompt with 26 characters");
    v.setValue("value");
    v.setValueText(u"value");
    for (int i : {0, 7}) {
        VariableSlot& c = doc.variables.counters[i];
        c.defined = 1;
        c.step = static_cast<std::int16_t>(i == 0 ? -127 : 126);
        c.setValue("12");
        c.setValueText(u"12");
    }
    doc.addDownloadedFont('B', {5, 0, 30, 0, 9, 9, 9});

    for (int k = 0; k < FigureKindCount; ++k) {
        auto kind = static_cast<FigureKind>(k);
        if (kind == FigureKind::DownloadedFont || kind == FigureKind::Picture) continue;
        Figure f = makeFigure(kind);
        // Distinct field bytes everywhere a record carries them.
        for (int i = 0; i < 12; ++i)
            f.payload.bytes()[i] = static_cast<std::uint8_t>(k * 16 + i);
        if (kind == FigureKind::Text) {
            f.payload.set(text_fields::font, std::int16_t{3});
            f.payload.setString(text_fields::data, "\"caf\xC3\xA9\"");
            f.text = u"\"caf\u00E9\"";
        } else if (kind == FigureKind::TrueTypeText) {
            f.payload.set(true_type_text_fields::font, std::int16_t{1});
            f.payload.setString(true_type_text_fields::data, "\"TT\"");
            f.text = u"\"TT\"";
        } else if (kind == FigureKind::Barcode) {
            f.payload.setString(barcode_fields::data, "\"12345\"");
        } else if (kind == FigureKind::Pdf417 || kind == FigureKind::QrCode || kind == FigureKind::Aztec ||
                   kind == FigureKind::DataMatrix) {
            f.data = std::string(3000, 'Z');
        }
        doc.figures.AppendFigure(std::move(f));
    }
    auto shared = block(2, {0xC2, 0x00});
    doc.figures.AppendFigure(picture("P1", shared, 1));
    doc.figures.AppendFigure(picture("P1", shared, 2));

    std::vector<std::uint8_t> bytes = writeLabelBytes(doc);
    LabelDocument back;
    ASSERT_TRUE(readLabelBytes(bytes, back).replaced);
    EXPECT_EQ(back.setup, doc.setup);
    EXPECT_EQ(back.variables, doc.variables);
    auto a = figuresOf(doc), b = figuresOf(back);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(std::string(kindName(a[i]->kind)));
        EXPECT_EQ(b[i]->kind, a[i]->kind);
        // Records carry only the leading fields; compare what they carry.
        for (const FieldInfo& field : payloadFields(a[i]->kind)) {
            if (field.type == FieldType::String) {
                EXPECT_EQ(b[i]->payload.getString({field.offset, field.size}),
                          a[i]->payload.getString({field.offset, field.size}))
                    << field.name;
            } else {
                EXPECT_EQ(readNumber(b[i]->payload, field), readNumber(a[i]->payload, field)) << field.name;
            }
        }
        EXPECT_EQ(b[i]->text, a[i]->text);
        EXPECT_EQ(b[i]->data, a[i]->data);
        EXPECT_EQ(b[i]->fontData, a[i]->fontData);
        EXPECT_EQ(!!b[i]->block, !!a[i]->block);
        if (a[i]->block) {
            EXPECT_EQ(b[i]->block->bytes, a[i]->block->bytes);
        }
    }
    EXPECT_EQ(writeLabelBytes(back), bytes) << "writing again gives the same bytes";
}

TEST(LabelFile, HeaderBytesAreBigEndianWithNegativeOffset) {
    LabelDocument doc;
    doc.setup.Offset = -16;
    doc.setup.Width = 0x1234;
    doc.setup.Orientation = 1;
    doc.setup.TextType = 1;
    std::vector<std::uint8_t> bytes = writeLabelBytes(doc);
    ASSERT_EQ(bytes.size(), 64u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 12), std::string("QM4000 FILE\0", 12));
    EXPECT_EQ(bytes[12], 0x12);
    EXPECT_EQ(bytes[13], 0x34);
    EXPECT_EQ(bytes[20], 0xFF);
    EXPECT_EQ(bytes[21], 0xF0);
    EXPECT_EQ(bytes[22], 3);
    LabelDocument back;
    readLabelBytes(bytes, back);
    EXPECT_EQ(back.setup.Offset, -16);
}

TEST(LabelFile, CounterStepsChooseTheShortOrTheLongForm) {
    struct Case {
        int step;
        int recordLength;
    };
    for (Case c : {Case{-5, 97}, Case{126, 97}, Case{-126, 97}, Case{127, 98}, Case{-127, 98}, Case{200, 98},
                   Case{-3000, 98}}) {
        SCOPED_TRACE(c.step);
        LabelDocument doc;
        VariableSlot& slot = doc.variables.counters[4];
        slot.defined = 1;
        slot.step = static_cast<std::int16_t>(c.step);
        std::vector<std::uint8_t> bytes = writeLabelBytes(doc);
        ASSERT_EQ(bytes.size(), 64u + 3 + c.recordLength);
        EXPECT_EQ(bytes[64], 'C');
        EXPECT_EQ((bytes[65] << 8) | bytes[66], c.recordLength);
        EXPECT_EQ(bytes[67], 4);
        LabelDocument back;
        readLabelBytes(bytes, back);
        EXPECT_EQ(back.variables.counters[4].step, c.step);
    }
}

TEST(LabelFile, DownloadedAndTrueTypeFontNumbersAreMappedInTheRecord) {
    LabelDocument doc;
    doc.addDownloadedFont('C', {1, 0, 20, 0});
    Figure text = makeFigure(FigureKind::Text);
    text.payload.set(text_fields::font, std::int16_t{6});
    doc.figures.AppendFigure(text);
    Figure tt = makeFigure(FigureKind::TrueTypeText);
    tt.payload.set(true_type_text_fields::font, std::int16_t{2});
    doc.figures.AppendFigure(tt);

    std::vector<std::uint8_t> bytes = writeLabelBytes(doc);
    // Header, "E" record (3 + 8 + 4 bytes), then the "A" record: letter, length, x, y, xMul, yMul, font.
    std::size_t a = 64 + 15;
    ASSERT_EQ(bytes[a], 'A');
    EXPECT_EQ(bytes[a + 3 + 8], 65);
    std::size_t t = a + 3 + 17;
    ASSERT_EQ(bytes[t], 't');
    EXPECT_EQ(bytes[t + 3 + 8], 67);

    LabelDocument back;
    readLabelBytes(bytes, back, {6, 1});
    auto figs = figuresOf(back);
    EXPECT_EQ(figs[1]->payload.get(text_fields::font), 7);
    EXPECT_EQ(figs[2]->payload.get(true_type_text_fields::font), 2);
}

TEST(LabelFile, SharedPicturesAreStoredOnceAtTheirFirstUse) {
    LabelDocument doc;
    auto shared = block(3, {0xC2, 0xF0});
    Figure& first = doc.figures.AppendFigure(picture("LOGO", shared, 1));
    doc.figures.AppendFigure(picture("LOGO", shared, 2));
    doc.figures.AppendFigure(picture("LOGO", shared, 3));

    std::vector<std::uint8_t> bytes = writeLabelBytes(doc);
    EXPECT_EQ(bytes.size(), 64u + 3 * (3 + 26) + 4);
    LabelDocument back;
    readLabelBytes(bytes, back);
    auto figs = figuresOf(back);
    ASSERT_EQ(figs.size(), 3u);
    EXPECT_EQ(figs[0]->block, figs[2]->block);
    EXPECT_EQ(figs[0]->block->shareCount(), 3);
    // The figures in memory keep their dataSize: saving changes nothing in the document.
    for (const Figure* f : figuresOf(doc))
        EXPECT_EQ(f->payload.get(picture_fields::dataSize), 4);

    // Without its first use, the next picture carries the block.
    doc.figures.RemoveFigure(&first);
    bytes = writeLabelBytes(doc);
    EXPECT_EQ(bytes.size(), 64u + 2 * (3 + 26) + 4);
    EXPECT_EQ(bytes[64], 'G');
    EXPECT_EQ(bytes[64 + 3 + 8], 4) << "dataSize of the first remaining picture";
    LabelDocument again;
    readLabelBytes(bytes, again);
    EXPECT_EQ(again.figures.head()->block, again.figures.tail()->block);
    EXPECT_EQ(again.figures.head()->block->shareCount(), 2);

    // Removing one of two readers leaves the block with the other.
    again.figures.RemoveFigure(again.figures.head());
    ASSERT_TRUE(again.figures.head()->block);
    EXPECT_EQ(again.figures.head()->block->bytes.size(), 4u);
}

TEST(LabelFile, PictureWithoutAnyBlockStaysWithout) {
    LabelDocument doc;
    doc.figures.AppendFigure(picture("NONE", nullptr, 1));
    LabelDocument back;
    readLabelBytes(writeLabelBytes(doc), back);
    ASSERT_EQ(back.figures.CountFigures(), 1);
    EXPECT_FALSE(back.figures.head()->block);
}

TEST(LabelFile, WrongMagicOrShortHeaderLeavesTheDocumentAlone) {
    LabelDocument doc;
    doc.figures.AppendFigure(line(1, 2, 3, 4));
    doc.setup.Width = 500;
    std::vector<std::uint8_t> good = writeLabelBytes(doc);

    std::vector<std::vector<std::uint8_t>> bad = {
        {},
        {'Q', 'M'},
        std::vector<std::uint8_t>(good.begin(), good.begin() + 40),
    };
    auto wrongMagic = good;
    wrongMagic[3] = '1';
    bad.push_back(wrongMagic);
    auto noNul = good;
    noNul[11] = ' ';
    bad.push_back(noNul);

    for (std::size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(i);
        LabelDocument target;
        target.figures.AppendFigure(line(9, 9, 9, 9));
        LabelReadResult r = readLabelBytes(bad[i], target);
        EXPECT_FALSE(r.replaced);
        EXPECT_EQ(r.messageLabel, "InvalidFileLb");
        EXPECT_EQ(target.figures.CountFigures(), 1);
        EXPECT_EQ(target.figures.head()->payload.get(line_fields::x), 9);
    }
}

TEST(LabelFile, ABrokenRecordEndsTheReadingAndKeepsWhatCameBefore) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> record;
        bool last = false; // the file ends with the record (its bytes run past the end)
    };
    auto slotRecord = [&](char letter, int n, int index) {
        std::vector<std::uint8_t> r = {static_cast<std::uint8_t>(letter), static_cast<std::uint8_t>(n >> 8),
                                       static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(index)};
        r.insert(r.end(), std::max(n - 1, 0), 1);
        return r;
    };
    auto figureRecord = [](char letter, int n, std::vector<std::uint8_t> tail = {}) {
        std::vector<std::uint8_t> r = {static_cast<std::uint8_t>(letter), static_cast<std::uint8_t>(n >> 8),
                                       static_cast<std::uint8_t>(n)};
        r.insert(r.end(), n, 0);
        r.insert(r.end(), tail.begin(), tail.end());
        return r;
    };
    auto picture = figureRecord('G', 26);
    picture[3 + 8] = 50; // dataSize 50, but only 10 bytes follow
    picture.insert(picture.end(), 10, 0xFF);
    auto font = figureRecord('E', 8);
    font[3 + 5] = 1; // dataSize 256
    auto qr = figureRecord('q', 12, {0x00, 0x09, '"', 'Q'});

    std::vector<Case> cases = {
        {"variable slot 32", slotRecord('V', 97, 32)},
        {"counter slot 8", slotRecord('C', 97, 8)},
        {"variable record longer than its form", slotRecord('V', 98, 0)},
        {"counter record longer than the long form", slotRecord('C', 99, 0)},
        {"slot record without an index", slotRecord('V', 0, 0)},
        {"slot record past the end", std::vector<std::uint8_t>{'V', 0, 97, 1, 1}, true},
        {"figure longer than the payload", figureRecord('A', 153)},
        {"text shorter than its fields", figureRecord('A', 15)},
        {"bar shorter than its fields", figureRecord('R', 9)},
        {"picture shorter than its fields", figureRecord('G', 25)},
        {"figure past the end", std::vector<std::uint8_t>{'R', 0, 10, 1, 2, 3}, true},
        {"length word cut", std::vector<std::uint8_t>{'R', 0}, true},
        {"picture block past the end", picture, true},
        {"font data past the end", font, true},
        {"2-D data past the end", qr, true},
        {"2-D length word missing", figureRecord('d', 16, {0x00}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> records = lineRecord();
        records.insert(records.end(), c.record.begin(), c.record.end());
        if (!c.last) {
            std::vector<std::uint8_t> tail = lineRecord();
            records.insert(records.end(), tail.begin(), tail.end());
        }
        LabelDocument doc;
        LabelReadResult r = readLabelBytes(fileWith(records), doc);
        EXPECT_TRUE(r.replaced);
        EXPECT_EQ(r.messageLabel, "InvalidFileLb");
        EXPECT_EQ(doc.figures.CountFigures(), 1) << "the line before stays, nothing after is read";
    }
}

TEST(LabelFile, UnknownLetterEndsTheReadingSilently) {
    std::vector<std::uint8_t> records = lineRecord();
    records.push_back('Z');
    std::vector<std::uint8_t> more = lineRecord();
    records.insert(records.end(), more.begin(), more.end());
    LabelDocument doc;
    LabelReadResult r = readLabelBytes(fileWith(records), doc);
    EXPECT_TRUE(r.replaced);
    EXPECT_TRUE(r.messageLabel.empty());
    EXPECT_EQ(doc.figures.CountFigures(), 1);
}

TEST(LabelFile, ShorterSlotBodiesAndFieldsWithoutNulStayInside) {
    // A variable record of 10 bytes fills the first fields; a text whose data fills the field to the
    // end has no NUL and is cut to 127 bytes.
    std::vector<std::uint8_t> records = {'V', 0, 10, 5, 1, 7, 0, 0, 0, 'A', 'B', 'C', 'D'};
    std::vector<std::uint8_t> text = {'A', 0, 152};
    text.insert(text.end(), 16, 1);
    text.insert(text.end(), 136, 'x');
    records.insert(records.end(), text.begin(), text.end());
    LabelDocument doc;
    LabelReadResult r = readLabelBytes(fileWith(records), doc);
    EXPECT_TRUE(r.messageLabel.empty());
    EXPECT_EQ(doc.variables.variables[5].length, 7);
    EXPECT_EQ(doc.variables.variables[5].promptString(), "ABCD");
    ASSERT_EQ(doc.figures.CountFigures(), 1);
    EXPECT_EQ(doc.figures.head()->payload.getString(text_fields::data), std::string(127, 'x'));
    EXPECT_EQ(doc.figures.head()->text.size(), 127u);
}

TEST(LabelFile, ReadingClearsFiguresAndSlotsFirst) {
    LabelDocument doc;
    doc.figures.AppendFigure(line(1, 1, 1, 1));
    doc.variables.variables[0].defined = 1;
    doc.variables.variables[0].setPrompt("old");
    LabelDocument empty;
    empty.setup.Width = 123;
    readLabelBytes(writeLabelBytes(empty), doc);
    EXPECT_EQ(doc.figures.CountFigures(), 0);
    EXPECT_EQ(doc.variables.CountDefined(), 0);
    EXPECT_EQ(doc.variables.variables[0].promptString(), "");
    EXPECT_EQ(doc.setup.Width, 123);
}

TEST(LabelFileSave, OverwritesALongerFileCompletelyAndLeavesNoTemporaryFile) {
    TempDir dir;
    std::string path = dir.file("label.vlb");
    LabelDocument big;
    for (int i = 0; i < 50; ++i)
        big.figures.AppendFigure(line(i, i, i, i));
    ASSERT_TRUE(saveLabelFile(path, big).written);
    LabelDocument small;
    small.figures.AppendFigure(line(7, 7, 7, 7));
    LabelWriteResult r = saveLabelFile(path, small);
    EXPECT_TRUE(r.written);
    EXPECT_TRUE(r.messageLabel.empty());
    EXPECT_EQ(readBytes(path), writeLabelBytes(small));
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(dir.path), std::filesystem::directory_iterator()),
        1);

    LabelDocument loaded;
    EXPECT_TRUE(loadLabelFile(path, loaded).replaced);
    EXPECT_EQ(loaded.figures.CountFigures(), 1);
}

TEST(LabelFileSave, EmptyLabelIsRefusedButAFontAloneIsNotEmpty) {
    TempDir dir;
    std::string path = dir.file("a.vlb");
    writeBytes(path, {1, 2, 3});
    LabelDocument doc;
    LabelWriteResult r = saveLabelFile(path, doc);
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.messageLabel, "EmptyFormLb");
    EXPECT_EQ(readBytes(path), (std::vector<std::uint8_t>{1, 2, 3}));

    doc.addDownloadedFont('A', {1, 0, 8, 0});
    EXPECT_TRUE(saveLabelFile(path, doc).written);
    // The backup writer takes an empty label too.
    EXPECT_TRUE(writeLabelFile(dir.file("QLeditTmp.$$$"), LabelDocument{}).written);
}

TEST(LabelFileSave, UnwritablePlaceAndUnreadableFileReportCantOpen) {
    TempDir dir;
    LabelDocument doc;
    doc.figures.AppendFigure(line(1, 1, 1, 1));
    LabelWriteResult w = saveLabelFile(dir.file("missing/folder/x.vlb"), doc);
    EXPECT_FALSE(w.written);
    EXPECT_EQ(w.messageLabel, "CantOpenFileLb");

    LabelReadResult r = loadLabelFile(dir.file("nothing.vlb"), doc);
    EXPECT_FALSE(r.replaced);
    EXPECT_EQ(r.messageLabel, "CantOpenFileLb");
    EXPECT_EQ(loadLabelFile(dir.path.string(), doc).messageLabel, "CantOpenFileLb");
    EXPECT_EQ(doc.figures.CountFigures(), 1);
}

TEST(LabelFilePreview, ReplacesOnlyWithALabelFile) {
    TempDir dir;
    LabelDocument doc;
    doc.figures.AppendFigure(line(1, 1, 1, 1));
    writeBytes(dir.file("junk.vlb"), {'n', 'o', 'p', 'e'});
    EXPECT_FALSE(previewLabelFile(dir.file("junk.vlb"), doc));
    EXPECT_FALSE(previewLabelFile(dir.file("missing.vlb"), doc));
    EXPECT_EQ(doc.figures.CountFigures(), 1);
    EXPECT_TRUE(previewLabelFile(test::fixture("sample.vlb"), doc));
    EXPECT_EQ(doc.setup.Width, 400);
}

TEST(LabelFile, TextOfTheEastAsianFontIsDecodedWithItsPage) {
    if (!eastAsianAvailable(932)) GTEST_SKIP() << "no Shift JIS conversion in this C library";
    LabelDocument doc;
    doc.setup.Language = 0;
    Figure text;
    text.kind = FigureKind::Text;
    text.payload.set(text_fields::font, std::int16_t{6});
    text.payload.setString(text_fields::data, "\"\x82\xA0\"");
    doc.figures.AppendFigure(text);
    Figure resident = text;
    resident.payload.set(text_fields::font, std::int16_t{3});
    resident.payload.setString(text_fields::data, "\"\x81\"");
    doc.figures.AppendFigure(resident);
    std::vector<std::uint8_t> bytes = writeLabelBytes(doc, {6, 3});

    LabelDocument back;
    readLabelBytes(bytes, back, {6, 3});
    EXPECT_EQ(back.figures.head()->text, u"\"\u3042\"");
    EXPECT_EQ(back.figures.tail()->text, u"\"\u00FC\"") << "code page 437 for the resident fonts";
    // Without an East Asian font the same bytes read in the label's code page.
    readLabelBytes(bytes, back, {5, 0});
    EXPECT_EQ(back.figures.head()->text, u"\"\u00E9\u00E1\"");
}
