// etiqora-cli info and convert run on the hand-built label fixture.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/test_paths.h"

namespace {

struct CliRun {
    int status = -1;
    std::string out;
};

CliRun run(const std::string& arguments) {
    CliRun r;
    std::string command = etiqora::test::cliPath() + " " + arguments + " 2>/dev/null";
    FILE* p = popen(command.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        r.out.append(buf, n);
    int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string tempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("etiqora_cli_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

} // namespace

TEST(CliInfo, PrintsTheSetupAndOneRowPerFigure) {
    CliRun r = run("info " + etiqora::test::fixture("sample.vlb"));
    ASSERT_EQ(r.status, 0);
    for (const char* line :
         {"Width: 400\n", "Offset: -16\n", "TimeFormat: H:M\n", "Variables and counters: 3\n",
          "  C01 length=6 justify=0 fill=32 step=200 prompt=\"Big\" value=\"100\"\n",
          "Downloaded font A: 3 characters, height 24, 6 bytes\n", "Figures: 14\n",
          " 1\t\tText  (Font A), 2x1\t10\t20\t90 deg\t\"Hi\"\n", " 5\t\tBox  (190x90)\t10\t10\t\t\n",
          " 9\t\tPicture  \"LOGO \" (16x2)\t50\t5\t\t\n",
          " 11\t\tQR Code  (s=4, v=0, m=3)\t200\t10\tNone\t\"QR\"\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line;
}

TEST(CliInfo, JsonNamesEveryPayloadField) {
    CliRun r = run("info --json " + etiqora::test::fixture("sample.vlb"));
    ASSERT_EQ(r.status, 0);
    for (const char* piece :
         {"\"Offset\": -16", "\"slot\": \"C00\"", "\"step\": -5",
          "{\"kind\": \"Text\", \"flags\": 0, \"copyMark\": 0, \"description\": \"Text  (Font A), 2x1\", "
          "\"x\": 10, "
          "\"y\": 20, \"xMul\": 2, \"yMul\": 1, \"font\": 6, \"style\": 0, \"rotation\": 1, \"extent\": 0, "
          "\"data\": \"\\\"Hi\\\"\", \"text\": \"\\\"Hi\\\"\"}",
          "\"name\": \"LOGO\"", "\"block\": {\"shareCount\": 2, \"bytesPerRow\": 2, \"bytes\": 8}",
          "\"model\": 2, \"data\": \"\\\"QR\\\"\"", "\"quadrants\": 15"})
        EXPECT_NE(r.out.find(piece), std::string::npos) << piece;
}

TEST(CliConvert, WritesTheHandBuiltFileBackByteForByte) {
    std::string out = tempPath("convert.vlb");
    // An older, longer file at the target leaves nothing behind.
    std::ofstream(out, std::ios::binary) << std::string(5000, 'x');
    CliRun r = run("convert " + etiqora::test::fixture("sample.vlb") + " -o " + out);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(readFile(out), readFile(etiqora::test::fixture("sample.vlb")));
    std::filesystem::remove(out);
}

TEST(CliConvert, RefusesFilesThatAreNoLabelFiles) {
    std::string junk = tempPath("junk.vlb");
    std::ofstream(junk, std::ios::binary) << "not a label";
    std::string out = tempPath("never.vlb");
    EXPECT_EQ(run("convert " + junk + " -o " + out).status, 1);
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_EQ(run("info " + junk).status, 1);
    EXPECT_EQ(run("info").status, 2);
    EXPECT_EQ(run("convert " + junk).status, 2);
    std::filesystem::remove(junk);
}
