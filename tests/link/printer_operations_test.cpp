// Printer operations run against the virtual printer: queries, storing, folders, deleting, extraction,
// printing stored forms, continuing and the settings commands.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>

#include "link/operations/extraction.h"
#include "link/operations/label_transfer.h"
#include "link/operations/print_operations.h"
#include "link/operations/printer_queries.h"
#include "link/operations/settings_commands.h"
#include "link/operations/storage_operations.h"
#include "link/operations/variable_operations.h"
#include "raster/bitmap.h"
#include "render/pictures/bmp_writer.h"
#include "document/pictures/picture_codec.h"
#include "virtual_printer.h"

using namespace etiqora;
using namespace etiqora::link;
using namespace etiqora::link::testing;
namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, std::string_view data) {
    std::ofstream(path, std::ios::binary).write(data.data(), static_cast<std::streamsize>(data.size()));
}

// A 20 x 6 picture with a diagonal and a black bottom row.
Bitmap samplePicture() {
    Bitmap image(20, 6);
    for (int i = 0; i < 6; ++i) image.setPixel(i * 3, i, true);
    image.fillRect(0, 5, 20, 1, RasterOp::Ink);
    return image;
}

// The picture as a PCX file (bit 1 = white) with rows of `bytesPerRow` bytes.
std::vector<std::uint8_t> pcxOf(const Bitmap& image, int bytesPerRow) {
    auto header = storePcxHeader(image.width(), image.height(), bytesPerRow);
    std::vector<std::uint8_t> pcx(header.begin(), header.end());
    for (int y = 0; y < image.height(); ++y) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(bytesPerRow), 0xFF);
        auto packed = image.packedRow(y);
        for (std::size_t i = 0; i < packed.size(); ++i) row[i] = static_cast<std::uint8_t>(~packed[i]);
        encodePcxRow(row, pcx);
    }
    return pcx;
}

// Font data: one character 'A', 2 rows of 1 byte; with the text header a font file may carry.
const std::string fontData = {1, 0, 2, 'A', 8, 1, '\x81', '\x42'};
const std::string fontFileWithHeader = "EK\"A\"ES\"A\"" + fontData;

} // namespace

class OperationsTest : public PrinterFixture {
protected:
    fs::path dir(const char* name = "") const { return fs::path(folder.path().toStdString()) / name; }
    // Waits for ACK bytes until `printed` reaches `expected` (bounded).
    void countAcks(PrintProgressCounter& counter, int expected) {
        for (int i = 0; i < 100 && counter.printed < expected; ++i) counter.poll(link);
    }
    QTemporaryDir folder;
};

TEST_F(OperationsTest, IdentificationGivesThePrinterType) {
    startPrinter({"--model", "QM-20H"});
    auto info = ReadPrinterInfo(context);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->identification.substr(0, 6), "QM-20H");
    EXPECT_EQ(info->printerType, 0);
    EXPECT_EQ(changedPrinterType(3, *info), 0);
    EXPECT_EQ(changedPrinterType(0, *info), std::nullopt);
    EXPECT_EQ(info->fileCount(), 0u);
    EXPECT_EQ(info->memory.free, 1048576u);
}

TEST_F(OperationsTest, TreeTextsFromMemoryAndLists) {
    PrinterInfo info;
    info.memory = {1200, 5000, 800, 250000};
    info.names = {{{"A", "B", "C"}, {}, {"X", "Y", "Z", "W"}}};
    EXPECT_EQ(kindNodeText(info, ObjectKind::Forms, messages), "Forms (1200 bytes)");
    EXPECT_EQ(kindNodeText(info, ObjectKind::Graphics, messages), "Pictures (5000 bytes)");
    EXPECT_EQ(kindNodeText(info, ObjectKind::Fonts, messages), "Fonts (800 bytes)");
    EXPECT_EQ(storageStatusText(info, messages), "7 files , 7000 bytes , 250000 free");
    info.memory = {0xFFFFFFFF, 0xFFFFFFFF, 2, 0}; // the sum passes 32 bits
    EXPECT_EQ(storageStatusText(info, messages), "7 files , 8589934592 bytes , 0 free");
}

TEST_F(OperationsTest, MemoryAndSortedListsOfEveryKind) {
    startPrinter();
    auto pcx = pcxOf(samplePicture(), 4);
    ASSERT_TRUE(SendGraphic(context, "LOGO", pcx));
    writeFile(dir("f.vft"), fontData);
    ASSERT_TRUE(SendFont(context, dir("f.vft"), "F"));
    writeFile(dir("form.ejf"), "LO1,1,5,5\r\n");
    for (const char* name : {"B", "A", "C"}) ASSERT_TRUE(SendFormFile(context, dir("form.ejf"), name));

    auto info = ReadPrinterInfo(context);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->names[0], (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(info->names[1], (std::vector<std::string>{"LOGO"}));
    EXPECT_EQ(info->names[2], (std::vector<std::string>{"F"}));
    EXPECT_EQ(info->fileCount(), 5u);
    EXPECT_EQ(info->memory.forms, 3u * 11u);
    EXPECT_EQ(info->memory.graphics, pcx.size());
    EXPECT_EQ(info->memory.fonts, fontData.size());
    EXPECT_EQ(info->memory.free, 1048576u - 33u - pcx.size() - fontData.size());
    const std::vector<std::string> steps = {"Store picture \"LOGO\"", "Store font \"F\"", "Store form \"B\"",
                                            "Store form \"A\"", "Store form \"C\""};
    EXPECT_EQ(ui.steps, steps);
}

TEST_F(OperationsTest, FolderIsStoredFormsThenPicturesThenFonts) {
    writeFile(dir("A.VFT"), fontFileWithHeader);
    writeFile(dir("LABEL1.EJF"), "LO1,1,5,5\r\n");
    Bitmap logo(64, 40); // large enough for the picture loader's smallest BMP file
    logo.fillRect(8, 8, 30, 20, RasterOp::Ink);
    auto bmp = encodeMonochromeBmp(logo);
    writeFile(dir("LOGO.BMP"), std::string(bmp.begin(), bmp.end()));
    writeFile(dir("LONGNAME12.EJF"), "LO1,1,5,5\r\n"); // 14 characters: passed over
    writeFile(dir("NOTES.TXT"), "not for the printer");
    writeFile(dir("small.ejf"), "LO2,2,5,5\r\n"); // the extension in any case
    writeFile(dir("BROKEN.BMP"), "BM not a picture");

    auto entries = scanStoreFolder(dir());
    std::vector<std::pair<ObjectKind, std::string>> order;
    for (const auto& entry : entries) order.emplace_back(entry.kind, entry.name);
    EXPECT_EQ(order, (std::vector<std::pair<ObjectKind, std::string>>{
                         {ObjectKind::Forms, "LABEL1"},
                         {ObjectKind::Forms, "small"},
                         {ObjectKind::Graphics, "BROKEN"},
                         {ObjectKind::Graphics, "LOGO"},
                         {ObjectKind::Fonts, "A"}}));

    startPrinter();
    auto result = StoreDirectory(context, dir());
    EXPECT_EQ(result.stored, 4);
    EXPECT_FALSE(result.failed);
    EXPECT_TRUE(ui.questions.empty());
    // The picture loader's own verdict on the broken picture, and the rest went on.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].substr(0, 7), "Error: ");
    EXPECT_EQ(ReceiveNameList(context, ObjectKind::Forms), (std::vector<std::string>{"LABEL1", "small"}));
    EXPECT_EQ(ReceiveNameList(context, ObjectKind::Graphics), (std::vector<std::string>{"LOGO"}));
    EXPECT_EQ(ReceiveNameList(context, ObjectKind::Fonts), (std::vector<std::string>{"A"}));
    // The font went without its text header.
    EXPECT_EQ(FetchPrinterFont(context, "A"), fontData);
}

TEST_F(OperationsTest, FormFileLargerThanTheSendBufferArrivesWhole) {
    startPrinter();
    std::string form;
    for (int i = 0; form.size() < 300000; ++i)
        form += "A10," + std::to_string(i % 1000) + ",0,3,1,1,N,\"x\"\r\n";
    writeFile(dir("big.ejf"), form);
    ASSERT_TRUE(SendFormFile(context, dir("big.ejf"), "BIG"));
    auto info = ReadPrinterInfo(context);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->names[0], (std::vector<std::string>{"BIG"}));
    EXPECT_EQ(info->memory.forms, form.size()); // every line, each counted with its CR LF
}

TEST_F(OperationsTest, ChangingTheTransportTakesEffectAfterDisconnect) {
    startPrinter({}, true);
    LinkSettings serial = link.settings();
    LinkSettings tcp = serial;
    tcp.useLan = true;
    tcp.tcpAddress = "127.0.0.1";
    tcp.tcpPort = printer->port();
    ASSERT_TRUE(ReadPrinterInfo(context));
    link.Disconnect();
    link.setSettings(tcp);
    ASSERT_TRUE(SendGraphic(context, "VIA_TCP", pcxOf(samplePicture(), 4)));
    link.Disconnect();
    link.setSettings(serial);
    EXPECT_EQ(ReceiveNameList(context, ObjectKind::Graphics), (std::vector<std::string>{"VIA_TCP"}));
}

TEST_F(OperationsTest, FontDataStartsAfterTheHeader) {
    auto start = [](std::string_view text) {
        return fontDataStart(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    };
    EXPECT_EQ(start(fontData), 0u);
    EXPECT_EQ(start(fontFileWithHeader), 10u);
    EXPECT_EQ(start("ES\"A\"" + fontData), 0u); // both groups are needed
    EXPECT_EQ(start(std::string(48, ' ') + "EK\"A\"ES\"A\""), 0u); // beyond the first 48 bytes
    EXPECT_EQ(start("EK\"A\"ES\""), 8u); // a cut group never points past the end
}

TEST_F(OperationsTest, ExtractedFormHasCommentLinesAndFinalEmptyLine) {
    startPrinter();
    std::string form;
    for (int i = 0; i < 10; ++i) form += "A10," + std::to_string(i * 20) + ",0,3,1,1,N,\"line\"\r\n";
    writeFile(dir("in.ejf"), form);
    ASSERT_TRUE(SendFormFile(context, dir("in.ejf"), "TEN"));
    ASSERT_TRUE(ExtractForm(context, "TEN", dir("out.ejf"), ExtractMode::Interactive, QDate(2031, 3, 3)));
    EXPECT_EQ(readFile(dir("out.ejf")), "; Saved by VARNEK etiqora on 03-03-2031\r\n" + form + "\r\n");
    std::string report =
        "Form \"TEN\" successfully extracted: 10 lines saved to \"" + dir("out.ejf").string() + "\"";
    EXPECT_EQ(ui.messages, (std::vector<std::string>{report}));
}

TEST_F(OperationsTest, ExtractedGraphicAsReceivedOrAsBmp) {
    startPrinter();
    Bitmap picture = samplePicture();
    auto pcx = pcxOf(picture, 4);
    ASSERT_TRUE(SendGraphic(context, "LOGO", pcx));
    ASSERT_TRUE(ExtractGraphic(context, "LOGO", dir("logo.pcx"), ExtractMode::Batch));
    EXPECT_EQ(readFile(dir("logo.pcx")), std::string(pcx.begin(), pcx.end()));
    ASSERT_TRUE(ExtractGraphic(context, "LOGO", dir("logo.bmp"), ExtractMode::Interactive));
    auto bmp = encodeMonochromeBmp(picture);
    EXPECT_EQ(readFile(dir("logo.bmp")), std::string(bmp.begin(), bmp.end()));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "\"LOGO\" successfully extracted: " + std::to_string(pcx.size()) +
                                  " bytes saved to \"" + dir("logo.bmp").string() + "\"");

    // Data that is no showable picture writes no BMP file.
    std::string notPcx(200, 'x');
    ASSERT_TRUE(SendGraphic(context, "BAD", std::span(reinterpret_cast<const std::uint8_t*>(notPcx.data()),
                                                       notPcx.size())));
    EXPECT_FALSE(ExtractGraphic(context, "BAD", dir("bad.bmp"), ExtractMode::Batch));
    EXPECT_FALSE(fs::exists(dir("bad.bmp")));
}

TEST_F(OperationsTest, ExistingFileIsKeptWhenTheUserSaysNo) {
    startPrinter();
    writeFile(dir("font.vft"), "old");
    ASSERT_TRUE(SendFont(context, dir("font.vft"), "Z")); // stores "old" as font data is not a font:
    ui.answer = false;
    EXPECT_FALSE(ExtractFont(context, "Z", dir("font.vft"), ExtractMode::Interactive));
    EXPECT_EQ(readFile(dir("font.vft")), "old");
    EXPECT_EQ(ui.questions, (std::vector<std::string>{"Error: File exists. Overwrite?"}));
}

TEST_F(OperationsTest, FailedExtractionLeavesTheOldFileWhole) {
    startPrinter({"--fault", "garbage"});
    writeFile(dir("LOGO.BMP"), "previous contents");
    writeFile(dir("FORM.EJF"), "previous form");
    EXPECT_FALSE(ExtractGraphic(context, "LOGO", dir("LOGO.BMP"), ExtractMode::Batch));
    EXPECT_FALSE(ExtractForm(context, "FORM", dir("FORM.EJF"), ExtractMode::Batch));
    EXPECT_EQ(readFile(dir("LOGO.BMP")), "previous contents");
    EXPECT_EQ(readFile(dir("FORM.EJF")), "previous form");
    // No temporary file is left behind either.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir()), fs::directory_iterator()), 2);
}

TEST_F(OperationsTest, PrinterNamesBecomeFileNamesInsideTheFolderOnly) {
    startPrinter();
    fs::create_directory(dir("out"));
    auto pcx = pcxOf(samplePicture(), 4);
    ASSERT_TRUE(SendGraphic(context, "../EVIL", pcx));
    ASSERT_TRUE(SaveExtractedTo(context, ObjectKind::Graphics, "../EVIL", dir("out")));
    EXPECT_TRUE(fs::exists(dir("out") / "_._EVIL.BMP"));
    EXPECT_FALSE(fs::exists(dir("EVIL.BMP")));
    EXPECT_FALSE(SaveExtractedTo(context, ObjectKind::Forms, "   ", dir("out")));
}

TEST_F(OperationsTest, DeletingTwoGraphicsAsksOnceAndSendsTwoDeletes) {
    startPrinter();
    auto pcx = pcxOf(samplePicture(), 4);
    for (const char* name : {"ONE", "TWO", "KEEP"}) ASSERT_TRUE(SendGraphic(context, name, pcx));
    ui.answer = false;
    EXPECT_FALSE(DeleteObjects(context, ObjectKind::Graphics, {"ONE", "TWO"}));
    EXPECT_EQ(ReceiveNameList(context, ObjectKind::Graphics)->size(), 3u);
    ui.answer = true;
    EXPECT_TRUE(DeleteObjects(context, ObjectKind::Graphics, {"ONE", "TWO"}));
    EXPECT_EQ(ReceiveNameList(context, ObjectKind::Graphics), (std::vector<std::string>{"KEEP"}));
    EXPECT_TRUE(DeleteObjects(context, ObjectKind::Graphics, {"KEEP"}));
    const std::vector<std::string> questions = {"Warning: Multiple file delete?",
                                                "Warning: Multiple file delete?", "Warning: Delete file?"};
    EXPECT_EQ(ui.questions, questions);
}

TEST_F(OperationsTest, InterruptedStoredFormPrintContinuesFromFourOfSix) {
    startPrinter({"--fault", "paperout:4"});
    writeFile(dir("form.ejf"), "N\r\nA10,10,0,3,1,1,N,\"x\"\r\n");
    ASSERT_TRUE(SendFormFile(context, dir("form.ejf"), "JOB"));
    ASSERT_TRUE(PrintStoredForm(context, 3, "JOB", 3, 2));
    PrintProgressCounter counter{0, 6};
    countAcks(counter, 6);
    EXPECT_EQ(counter.printed, 4);

    auto progress = QueryInterruptedJob(context);
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->printed, 4);
    EXPECT_EQ(progress->total, 6);
    counter = PrintProgressCounter{progress->printed, progress->total};
    EXPECT_EQ(counter.text(), "4 / 6 (66%)");
    ASSERT_TRUE(ContinuePrint(context, 3));
    countAcks(counter, 6);
    EXPECT_EQ(counter.printed, 6);
    EXPECT_EQ(counter.text(), "6 / 6 (100%)");
    EXPECT_FALSE(QueryInterruptedJob(context)); // 0,0,0,0: nothing to continue
}

TEST_F(OperationsTest, PrintingOperationsFailWhenTheLinkCannotOpen) {
    VariableTable values;
    values.variables[0].defined = 1;
    values.counters[0].defined = 1;
    values.counters[0].step = 1;
    values.counters[0].setValue("5");
    struct Case {
        const char* name;
        std::function<bool()> run;
    } cases[] = {
        {"PrintStoredForm", [&] { return PrintStoredForm(context, 3, "JOB", 2, 3); }},
        {"ContinuePrint type 3", [&] { return ContinuePrint(context, 3); }},
        {"ContinuePrint type 0", [&] { return ContinuePrint(context, 0); }},
        {"SendValues", [&] { return SendValues(context, values); }},
        {"PrintStoredFormWithValues",
         [&] { return PrintStoredFormWithValues(context, values, "JOB", 2, 3); }},
    };
    // The printer is gone before the operation, or after the link had been open to it; a failed write is
    // not retried.
    ui.answer = false;
    for (const bool serial : {false, true})
        for (const bool wasOpen : {false, true})
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.name) + (serial ? ", serial, " : ", TCP, ") +
                             (wasOpen ? "link was open" : "never open"));
                startPrinter({}, serial);
                if (wasOpen) ASSERT_TRUE(link.OpenLink());
                printer->stop();
                ui.steps.clear();
                EXPECT_FALSE(c.run());
                EXPECT_TRUE(ui.steps.empty()) << ui.steps.front(); // nothing was announced
                EXPECT_EQ(values.counters[0].valueString(), "5");
                link.Disconnect();
            }
}

TEST_F(OperationsTest, JobsFromEveryClientAreCounted) {
    startPrinter();
    PrinterLink other;
    other.setTimeouts(testTimeouts());
    other.setSettings(link.settings());
    ASSERT_TRUE(link.OpenLink());
    ASSERT_TRUE(other.OpenLink()); // two clients at once
    link.SendCommand("\r\nN\r\nA10,10,0,3,1,1,N,\"x\"\r\nP2\r\n");
    EXPECT_EQ(printer->printedLabels(2), 2);
    other.SendCommand("\r\nN\r\nA10,10,0,3,1,1,N,\"y\"\r\nP3\r\n");
    EXPECT_EQ(printer->printedLabels(5), 5);
    PrintProgressCounter counter{0, 3};
    for (int i = 0; i < 100 && counter.printed < 3; ++i) counter.poll(other);
    EXPECT_EQ(counter.printed, 3); // each client gets the acknowledgements of its own job
}

TEST_F(OperationsTest, ProgressTextLimitsPrintedToTotal) {
    EXPECT_EQ((PrintProgressCounter{7, 6}.text()), "6 / 6 (100%)");
    EXPECT_EQ((PrintProgressCounter{1, 3}.text()), "1 / 3 (33%)");
    EXPECT_EQ((PrintProgressCounter{0, 0}.text()), "");
}

TEST_F(OperationsTest, VariablesOfTheLoadedForm) {
    startPrinter();
    writeFile(dir("vars.ejf"), "V00,10,N,\"Name\"\r\nC0,4,R0,-2,\"Count\"\r\nA10,10,0,3,1,1,N,V00\r\n");
    ASSERT_TRUE(SendFormFile(context, dir("vars.ejf"), "VARS"));
    ASSERT_TRUE(link.OpenLink());
    link.SendCommand("\r\nFR\"VARS\"\r\n?\r\nSay \"hi\"\r\n0010\n");
    EXPECT_EQ(QueryFormName(context), "VARS");
    auto records = ReceiveVariableRecords(context);
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2u);
    EXPECT_EQ((*records)[0].prompt, "Name");
    EXPECT_EQ((*records)[0].value, "Say \"hi\"");
    EXPECT_TRUE((*records)[1].counter);
    EXPECT_EQ((*records)[1].step, -2);
    EXPECT_EQ((*records)[1].justify, 3);
    EXPECT_EQ((*records)[1].fill, '0');
    EXPECT_EQ((*records)[1].value, "0010");
}

TEST_F(OperationsTest, StoredFormPrintSendsValuesAndAdvancesCounters) {
    startPrinter();
    writeFile(dir("vals.ejf"), "V00,10,N,\"First\"\r\nV01,10,N,\"Second\"\r\nC0,4,R0,+1,\"Count\"\r\n"
                               "A10,10,0,3,1,1,N,V00\r\n");
    ASSERT_TRUE(SendFormFile(context, dir("vals.ejf"), "VALS"));
    VariableTable table;
    table.variables[0].defined = 1;
    table.variables[0].setValue("Ann");
    table.variables[1].defined = 1; // empty: sent as one space
    table.counters[0].defined = 1;
    table.counters[0].step = 1;
    table.counters[0].setValue("5");
    ASSERT_TRUE(PrintStoredFormWithValues(context, table, "VALS", 3, 1));
    EXPECT_EQ(table.counters[0].valueString(), "8");
    PrintProgressCounter counter{0, 3};
    countAcks(counter, 3);
    EXPECT_EQ(counter.printed, 3);

    VariableTable received;
    received.variables[5].defined = 1; // not reported by the printer: becomes undefined
    EXPECT_EQ(ReceiveVariables(context, received, true, 0), 3);
    EXPECT_EQ(received.variables[0].valueString(), "Ann");
    EXPECT_EQ(received.variables[0].valueTextString(), u"Ann");
    EXPECT_EQ(received.variables[0].promptString(), "First");
    EXPECT_EQ(received.variables[1].valueString(), " ");
    EXPECT_EQ(received.counters[0].valueString(), "5");
    EXPECT_EQ(received.counters[0].step, 1);
    EXPECT_EQ(received.counters[0].fill, '0');
    EXPECT_EQ(received.variables[5].defined, 0);
    EXPECT_EQ(received.CountDefined(), 3);

    EXPECT_EQ(ReceiveVariables(context, received, false, 0), 3);
    EXPECT_EQ(received.variables[0].valueString(), "");
    EXPECT_EQ(received.variables[0].valueTextString(), u"");

    // Values alone: an empty counter goes as "0".
    table.counters[0].setValue("");
    ASSERT_TRUE(SendValues(context, table));
    EXPECT_EQ(ReceiveVariables(context, received, true, 0), 3);
    EXPECT_EQ(received.counters[0].valueString(), "0");
}

TEST_F(OperationsTest, ClockSwitchesAndCalibration) {
    std::tm time{};
    time.tm_year = 2031 - 1900;
    time.tm_mon = 2;
    time.tm_mday = 3;
    time.tm_hour = 9;
    time.tm_min = 5;
    time.tm_sec = 7;
    EXPECT_EQ(setClockCommand(time), "\r\nTS03,03,31,09,05,07\r\n");

    startPrinter();
    ASSERT_TRUE(SetClock(context, time));
    EXPECT_EQ(GetClock(context), " 03/03/31 09:05:07");

    replies::SwitchSettings switches;
    switches.baudItem = 3;
    switches.xonXoff = true;
    switches.labelMode = true;
    ASSERT_TRUE(SetSwitches(context, switches));
    EXPECT_EQ(GetSwitches(context), switches);

    EXPECT_TRUE(Calibrate(context, 0));
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"Calibration response: Calibration OK"}));
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].substr(0, 46), "Label sensor sensitivity calibration: WARNING!");

    ui.answer = false;
    EXPECT_FALSE(ResetPrinter(context));
    EXPECT_FALSE(Calibrate(context, 0));
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(SendPrinterCommand(context, printer_command::Diagnostic));
    EXPECT_TRUE(TerminalSend(context, "UN"));
}

TEST_F(OperationsTest, SilentPrinterAnswersNothingToTheSettingsCommands) {
    startPrinter({"--fault", "silence"});
    EXPECT_EQ(GetClock(context), "No response");
    EXPECT_FALSE(GetSwitches(context));
    EXPECT_FALSE(Calibrate(context, 0));
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"Error: No printer response"}));
    // Waiting for the reply lets the front end run its events, again and again.
    int pumps = 0;
    link.setPump([&] { ++pumps; });
    EXPECT_FALSE(FetchPrinterFont(context, "A"));
    EXPECT_GT(pumps, 5);
    EXPECT_EQ(ui.noResponses, (std::vector<std::string>{"Error: No printer response"}));
    VariableTable table;
    table.variables[2].defined = 1;
    EXPECT_EQ(ReceiveVariables(context, table, true, 0), 0);
    EXPECT_EQ(table.variables[2].defined, 1);
}

TEST_F(OperationsTest, SilentPrinterAskedForTheInterruptedJobReportsNoPrinterResponse) {
    startPrinter({"--fault", "silence"});
    EXPECT_FALSE(QueryInterruptedJob(context));
    EXPECT_EQ(ui.noResponses, (std::vector<std::string>{"Error: No printer response"}));
}

// A serial port that cannot be opened says so itself, and no operation adds "No printer response" to it.
// A TCP printer that cannot be reached shows nothing of its own, so it is reported as not answering.
TEST_F(OperationsTest, AnOpenFailureTheLinkHasShownIsNotReportedAgain) {
    LabelDocument label;
    // An operation that shows its outcome only in the communication box or a message.
    auto boxOnly = [](std::function<void()> run) {
        return [run] {
            run();
            return std::string();
        };
    };
    struct Case {
        const char* name;
        std::function<std::string()> run; // the text a field shows afterwards, where there is one
        bool silentReported;              // a silent printer gives "No printer response"
        const char* silentField;
        bool unopenedReported = true;     // so does a link that did not open (else the caller reports it)
    } cases[] = {
        {"ReceiveNameListShown", boxOnly([&] { ReceiveNameListShown(context, ObjectKind::Forms); }), true,
         ""},
        {"FetchPrinterFont", boxOnly([&] { FetchPrinterFont(context, "A"); }), true, ""},
        {"OpenPrinterForm", boxOnly([&] { OpenPrinterForm(context, label, {}, "FORM"); }), true, ""},
        {"QueryInterruptedJob", boxOnly([&] { QueryInterruptedJob(context); }), true, "", false},
        {"Calibrate", boxOnly([&] { Calibrate(context, 0); }), true, ""},
        {"GetClock", [&] { return GetClock(context); }, false, "No response"},
    };
    struct Printer {
        const char* what;
        bool silent; // reached and silent, or gone
        bool serial;
    } printers[] = {{"silent", true, false}, {"gone, TCP", false, false}, {"gone, serial", false, true}};
    const std::vector<std::string> noAnswer{"Error: No printer response"};
    for (const Printer& p : printers) {
        startPrinter(p.silent ? QStringList{"--fault", "silence"} : QStringList{}, p.serial);
        if (!p.silent) printer->stop();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", " + p.what);
            ui.noResponses.clear();
            ui.messages.clear();
            const std::string field = c.run();
            std::vector<std::string> reports = ui.noResponses;
            reports.insert(reports.end(), ui.messages.begin(), ui.messages.end());
            if (p.serial) {
                EXPECT_EQ(reports, std::vector<std::string>{"Error: Can't open communication port"});
                EXPECT_EQ(field, "");
            } else {
                const bool reported = c.silentReported && (p.silent || c.unopenedReported);
                EXPECT_EQ(reports, reported ? noAnswer : std::vector<std::string>{});
                EXPECT_EQ(field, c.silentField);
            }
        }
        link.Disconnect();
    }
}

TEST_F(OperationsTest, VirtualPrinterStopsCleanlyOnSigterm) {
    startPrinter();
    ASSERT_TRUE(ReadPrinterInfo(context));
    link.Disconnect();
    EXPECT_TRUE(printer->stop());
}
