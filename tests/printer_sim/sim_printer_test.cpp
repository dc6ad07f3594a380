// The virtual printer's interpreter: framing, storage, replies and printing, without any transport.
#include <gtest/gtest.h>

#include <array>

#include "sim_printer.h"
#include "sim_server.h"

using namespace etiqora::sim;

namespace {

std::string send(SimSession& session, std::string_view bytes) {
    return session.receive(bytes);
}

} // namespace

TEST(SimPrinter, AnswersQueriesFromItsStore) {
    SimPrinter printer("QM-20H");
    SimSession session(printer);
    EXPECT_EQ(send(session, "\r\nU@\r\n").substr(0, 7), "QM-20H ");
    EXPECT_EQ(send(session, "FS\"B\"\r\nA1,1,0,1,1,1,N,\"x\"\r\nFE\r\nFS\"A\"\r\nLO1,1,5,5\r\nFE\r\n"), "");
    EXPECT_EQ(send(session, "\r\nUF\r\n"), "2\r\nB\r\nA\r\n");
    EXPECT_EQ(send(session, "\r\nUG\r\n"), "0\r\n");
    EXPECT_EQ(send(session, "\r\nFI\"A\"\r\n"), std::string("LO1,1,5,5\r\n") + '\0');
    EXPECT_EQ(send(session, "\r\nFI\"missing\"\r\n"), std::string(1, '\0'));
    EXPECT_EQ(send(session, "\r\nFK\"B\"\r\nUF\r\n"), "1\r\nA\r\n");
    // Form lines count with their line ends: 9 + 2 bytes.
    EXPECT_EQ(send(session, "UM\r\n"), "11,0,0,1048565\r\n");
}

TEST(SimPrinter, BinaryDownloadsAreFramedByTheirLength) {
    SimPrinter printer("QM-300X");
    SimSession session(printer);
    std::string pcx = "\n\x01\x02\r\n\x00\xff" + std::string(20, 'z');
    pcx[5] = '\0';
    // The graphic's bytes may hold CR, LF and NUL; the declared length frames them.
    send(session, "\r\n\nGK\"LOGO\"\nGM\"LOGO\"" + std::to_string(pcx.size()) + "\n");
    send(session, pcx.substr(0, 10));
    send(session, pcx.substr(10) + std::string(256, '\r') + "\n");
    ASSERT_EQ(printer.graphics().size(), 1u);
    EXPECT_EQ(printer.graphics()[0].second, pcx);
    std::string reply = send(session, "\r\nGI\"LOGO\"\r\n");
    std::string expected = {0, static_cast<char>(pcx.size())};
    EXPECT_EQ(reply, expected + pcx);

    // A font: 1 character, height 2, record of code 'A', advance 8, 1 byte per row, two rows.
    std::string font = {1, 0, 2, 'A', 8, 1, '\n', '\r'};
    send(session, "\r\n\nEK\"F\"\r\nES\"F\"" + font + std::string(256, '\r') + "\n\r\nUE\r\n");
    ASSERT_EQ(printer.fonts().size(), 1u);
    EXPECT_EQ(printer.fonts()[0].second, font);
    EXPECT_EQ(send(session, "\r\nEK\"F\"\r\nUE\r\n"), "0\r\n");
}

TEST(SimPrinter, MemoryIsFinite) {
    SimPrinter printer("QM-300X");
    SimSession session(printer);
    std::string big(60000, 'x');
    for (int i = 0; i < 20; ++i)
        send(session, "GM\"G" + std::to_string(i) + "\"" + std::to_string(big.size()) + "\n" + big);
    EXPECT_EQ(printer.graphics().size(), 17u); // 17 x 60000 bytes fit into 1 MB, 18 do not
    EXPECT_EQ(send(session, "\r\nUM\r\n"), "0,1020000,0,28576\r\n");
}

TEST(SimPrinter, FormsTakeMemoryAsTheyAreStoredReplacedAndDeleted) {
    SimPrinter printer("QM-300X");
    SimSession session(printer);
    const std::string line(998, 'L'); // 1000 bytes with its line end
    auto form = [&](const std::string& name, int lines) {
        std::string text = "FS\"" + name + "\"\r\n";
        for (int i = 0; i < lines; ++i) text += line + "\r\n";
        return text + "FE\r\n";
    };
    const std::pair<std::string, const char*> steps[] = {
        {form("A", 2), "2000,0,0,1046576\r\n"},
        {form("B", 3), "5000,0,0,1043576\r\n"},
        {form("A", 1), "4000,0,0,1044576\r\n"}, // the new A replaces the old one
        {"FK\"B\"\r\n", "1000,0,0,1047576\r\n"},
        {"FK\"*\"\r\n", "0,0,0,1048576\r\n"},
    };
    for (const auto& [bytes, memory] : steps) {
        send(session, bytes);
        EXPECT_EQ(send(session, "\r\nUM\r\n"), memory) << bytes.substr(0, 10);
    }
    // Graphics leave 28576 bytes: 28 lines of the next form fit, the rest are lost.
    std::string big(60000, 'x');
    for (int i = 0; i < 17; ++i)
        send(session, "GM\"G" + std::to_string(i) + "\"" + std::to_string(big.size()) + "\n" + big);
    send(session, form("FULL", 30));
    EXPECT_EQ(send(session, "\r\nUM\r\n"), "28000,1020000,0,576\r\n");
    ASSERT_EQ(printer.forms().size(), 1u);
    EXPECT_EQ(printer.forms()[0].second.size(), 28u);
    send(session, "\r\nFK\"FULL\"\r\n");
    EXPECT_EQ(send(session, "\r\nUM\r\n"), "0,1020000,0,28576\r\n");
}

TEST(SimPrinter, RasterLinesOfAFormTakeMemoryUntilErased) {
    SimPrinter printer("QM-300X");
    SimSession session(printer);
    // A raster line of 2 bytes by 3 rows: its header (10 bytes), data (6) and line end take 18 bytes.
    const std::string raster = "GW1,1,2,3,\x01\x02\x03\x04\x05\x06\r\n";
    const std::pair<std::string, const char*> steps[] = {
        {"FS\"R\"\r\nLO1,1,5,5\r\n" + raster + "FE\r\n", "29,0,0,1048547\r\n"},
        {"FS\"R\"\r\n" + raster + "FE\r\n", "18,0,0,1048558\r\n"}, // replaces the first R
        {"FK\"R\"\r\n", "0,0,0,1048576\r\n"},
    };
    for (const auto& [bytes, memory] : steps) {
        send(session, bytes);
        EXPECT_EQ(send(session, "\r\nUM\r\n"), memory) << bytes.substr(0, 12);
    }
    EXPECT_TRUE(printer.forms().empty());
}

TEST(SimPrinter, FontLengthFromItsRecords) {
    const std::pair<std::string, std::optional<std::size_t>> cases[] = {
        {std::string{1, 0, 2, 'A', 8, 1, 0, 0}, 8},
        {std::string{1, 0, 2, 'A', 8, 1, 0}, std::nullopt}, // a row still missing
        {std::string{1, 0}, std::nullopt},
        {std::string{2, 0, 1, 'A', 8, 2, 0, 0, 'B', 8, 1, 0}, 12},
        {std::string{1, 5, 2}, 0}, // byte 1 must be 0
        {std::string{0, 0, 2}, 0}, // no characters
    };
    for (const auto& [data, length] : cases) EXPECT_EQ(fontDataLength(data), length);
}

TEST(SimPrinter, PrintsAcknowledgeEveryLabel) {
    SimPrinter printer("QM-300X");
    SimSession session(printer);
    EXPECT_EQ(send(session, "\r\nN\r\nq400\r\nA10,10,0,3,1,1,N,\"x\"\r\nP3\r\n"), "\x06\x06\x06");
    EXPECT_EQ(send(session, "FS\"F\"\r\nA1,1,0,1,1,1,N,\"y\"\r\nFE\r\nUS,1\r\nFR\"F\"\r\nP2,2\r\n"),
              std::string(4, '\x06'));
    EXPECT_EQ(printer.labelsPrinted(), 7);
    EXPECT_EQ(send(session, "FA\r\n"), "F\r\n");
}

// Keeps the lines of every job it is given to print.
class JobRecorder : public LabelOutput {
public:
    void printLabel(const PrintJob& job, int, int) override { jobs.push_back(job.lines); }
    std::vector<std::vector<std::string>> jobs;
};

TEST(SimPrinter, RasterDataIsFramedByItsHeader) {
    SimPrinter printer("QM-300X");
    JobRecorder recorder;
    printer.setLabelOutput(&recorder);
    SimSession session(printer);
    // 2 bytes by 3 rows whose data looks like a print command; then a header the printer cannot take.
    const std::string raster = "GW1,-2,2,3,\r\nP1\r\n";
    send(session, "\r\nN\r\n" + raster.substr(0, 13));
    EXPECT_EQ(send(session, raster.substr(13) + "\r\nGW1,2,0,3,\r\nP1\r\n"), "\x06");
    ASSERT_EQ(recorder.jobs.size(), 1u);
    EXPECT_EQ(recorder.jobs[0], (std::vector<std::string>{raster, "GW1,2,0,3,"}));

    const std::pair<std::string, std::optional<std::array<int, 5>>> headers[] = {
        {"GW-3,4,5,6,\xff", std::array{-3, 4, 5, 6, 11}},
        {"GW3,4,5,6", std::nullopt},  {"GW3,4,5,0,", std::nullopt}, {"GW3,,5,6,", std::nullopt},
        {"GW3,4,-5,6,", std::nullopt}, {"GX3,4,5,6,", std::nullopt}, {"GW3,4,4096,4096,", std::nullopt},
    };
    for (const auto& [line, expected] : headers) {
        const std::optional<RasterHeader> header = rasterHeader(line);
        ASSERT_EQ(header.has_value(), expected.has_value()) << line;
        if (header)
            EXPECT_EQ((std::array{header->x, header->y, header->bytesPerRow, header->rows,
                                  static_cast<int>(header->length)}),
                      *expected);
    }
}

TEST(SimPrinter, SettingsLastFromJobToJob) {
    SimPrinter printer("QM-300X");
    SimSession session(printer);
    EXPECT_EQ(printer.settingLines(), (std::vector<std::string>{"q608", "Q1218,24"}));
    send(session, "\r\nN\r\nq400\r\nD10\r\nP1\r\n\r\nN\r\nQ800,16\r\nP1\r\n");
    EXPECT_EQ(printer.settingLines(), (std::vector<std::string>{"q400", "Q800,16", "D10"}));
    // RESET is a command, not a margin line.
    send(session, "\r\nRESET\r\n");
    EXPECT_EQ(printer.settingLines().size(), 3u);
}

TEST(SimPrinter, ValuesAfterTheQuestionMarkFillTheVariables) {
    SimPrinter printer("QM-300X");
    SimSession session(printer);
    send(session, "FS\"V\"\r\nV00,10,N,\"Name\"\r\nC0,4,R0,+1,\"Count\"\r\nA1,1,0,1,1,1,N,V00\r\nFE\r\n");
    // The value lines are values, not commands: "P1" here is the name, not a print.
    EXPECT_EQ(send(session, "FR\"V\"\r\n?\r\nP1\r\n7\n"), "");
    EXPECT_EQ(printer.labelsPrinted(), 0);
    EXPECT_EQ(send(session, "\r\n\nVI\r\n"),
              std::string("V00,10,N ,\"Name\",\"P1\"\r\nC00, 4,R0,+1,\"Count\",\"7\"\r\n") + '\0');
}

TEST(SimPrinter, PaperOutPausesUntilContinued) {
    SimPrinter printer("QM-300X");
    printer.setPaperOutAfter(4);
    SimSession session(printer);
    EXPECT_EQ(send(session, "\r\nN\r\nA1,1,0,1,1,1,N,\"x\"\r\nP3,2\r\n"), std::string(4, '\x06'));
    EXPECT_EQ(send(session, "\r\nPI\r\n"), "3,2,2,0\r\n");
    EXPECT_EQ(send(session, "\r\nPC\r\n"), std::string(2, '\x06'));
    EXPECT_EQ(send(session, "\r\nPI\r\n"), "0,0,0,0\r\n");
    EXPECT_EQ(printer.labelsPrinted(), 6);
}

TEST(SimPrinter, ClockAndSwitches) {
    SimPrinter printer("QM-300X");
    SimSession session(printer);
    send(session, "\r\nTS03,03,31,09,05,07\r\n\r\n^110101000000\r\n");
    EXPECT_EQ(send(session, "\r\nTI\r\n"), "03/03/31 09:05:07\r\n");
    EXPECT_EQ(send(session, "\r\n^?SW\r\n"), "110101000000\r\n");
}

TEST(SimFaults, FaultArguments) {
    const std::pair<const char*, std::optional<FaultKind>> cases[] = {
        {"silence", FaultKind::Silence},      {"garbage", FaultKind::Garbage},
        {"close:100", FaultKind::CloseAfter}, {"stall:10", FaultKind::StallAfter},
        {"slow:250", FaultKind::Slow},        {"paperout:4", FaultKind::PaperOut},
        {"mute:2", FaultKind::MuteAfter},     {"mute:", std::nullopt},
        {"paperout:0", std::nullopt},
        {"close:", std::nullopt},        {"close:-1", std::nullopt},          {"slow:1x", std::nullopt},
        {"loud", std::nullopt},
    };
    for (auto [text, kind] : cases) {
        auto fault = parseFault(text);
        ASSERT_EQ(fault.has_value(), kind.has_value()) << text;
        if (fault) EXPECT_EQ(fault->kind, *kind) << text;
    }
    EXPECT_EQ(parseFault("close:100")->amount, 100);
}
