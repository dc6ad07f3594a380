// Mode segmentation: the run-merging rules of Models 1 and 2 and the one-pass Micro QR segmenter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "symbols/qrcode/qr_segmenter.h"

namespace etiqora {
namespace {

using qr::segmentAndChooseVersion;
using qr::segmentMicro;

constexpr QrMode N = QrMode::Numeric, A = QrMode::Alphanumeric, B = QrMode::Byte, K = QrMode::Kanji;

// Segments written as mode and length; starts follow from the lengths.
struct Expected {
    QrMode mode;
    int length;
};

std::vector<QrSegment> chain(const std::vector<Expected>& parts) {
    std::vector<QrSegment> out;
    int start = 0;
    for (const Expected& e : parts) {
        out.push_back({e.mode, start, e.length});
        start += e.length;
    }
    return out;
}

std::string kanji(int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "\x93\x5F";
    return s;
}

std::string upper(int n) {
    return std::string(static_cast<std::size_t>(n), 'Q');
}

struct Case {
    const char* name;
    std::string data;
    std::vector<Expected> segments;
};

TEST(QrSegmenter, Model2Cases) {
    const std::vector<Case> cases = {
        {"digits then capitals merge into alphanumeric", "123ABC", {{A, 6}}},
        {"six digits after capitals join them", "ABC123456", {{A, 9}}},
        {"seven digits after capitals stand alone", "ABC1234567", {{A, 3}, {N, 7}}},
        {"nine capitals inside bytes merge into bytes", "abc" + upper(9) + "abc", {{B, 15}}},
        {"ten capitals inside bytes stay alphanumeric", "abc" + upper(10) + "abc", {{B, 3}, {A, 10}, {B, 3}}},
        {"three Kanji before bytes become bytes", kanji(3) + "abc", {{B, 9}}},
        {"four Kanji before bytes stay Kanji", kanji(4) + "abc", {{K, 8}, {B, 3}}},
        {"a single Kanji pair is Kanji", "\x93\x5F", {{K, 2}}},
        {"digits only", std::string(41, '7'), {{N, 41}}},
        {"bytes only", "hello", {{B, 5}}},
        {"two digits inside bytes merge", "ab12cd", {{B, 6}}},
        {"five digits inside bytes merge", "ab12345cd", {{B, 9}}},
        {"six digits inside bytes stand alone", "ab123456cd", {{B, 2}, {N, 6}, {B, 2}}},
        {"twelve digits inside capitals merge", "AB" + std::string(12, '5') + "CD", {{A, 16}}},
        {"thirteen digits inside capitals stand alone",
         "AB" + std::string(13, '5') + "CD",
         {{A, 2}, {N, 13}, {A, 2}}},
        {"short digits before bytes become bytes", "12abcdef", {{B, 8}}},
        {"long digits before bytes stand alone", "1234abcdef", {{N, 4}, {B, 6}}},
    };
    for (const Case& c : cases) {
        std::vector<QrSegment> segments;
        int version = 0;
        ASSERT_EQ(segmentAndChooseVersion(c.data, {QrModel::Model2, QrEcLevel::L, 0}, segments, version),
                  QrError::None)
            << c.name;
        EXPECT_EQ(segments, chain(c.segments)) << c.name;
    }
}

// The enclosed-run threshold grows with the version group: eleven capitals between bytes stay apart in
// versions 1-9 and merge from version 10 on (threshold 14). The segmentation is repeated when the chosen
// version needs the larger count fields.
TEST(QrSegmenter, EnclosedRunThresholdFollowsVersionGroup) {
    std::string data = "abc" + upper(11) + "abc";
    std::vector<QrSegment> segments;
    int version = 0;
    ASSERT_EQ(segmentAndChooseVersion(data, {QrModel::Model2, QrEcLevel::L, 0}, segments, version),
              QrError::None);
    EXPECT_EQ(version, 1);
    EXPECT_EQ(segments, chain({{B, 3}, {A, 11}, {B, 3}}));
    ASSERT_EQ(segmentAndChooseVersion(data, {QrModel::Model2, QrEcLevel::L, 10}, segments, version),
              QrError::None);
    EXPECT_EQ(version, 10);
    EXPECT_EQ(segments, chain({{B, 17}}));
}

TEST(QrSegmenter, MicroCases) {
    const std::vector<Case> cases = {
        {"capitals then three digits", "AB123", {{A, 2}, {N, 3}}},
        {"capitals, a digit and a lower-case letter are bytes", "AB1a", {{B, 4}}},
        {"bytes then digits", "abc12345", {{B, 3}, {N, 5}}},
        {"one digit before Kanji is a byte", "1" + kanji(1), {{B, 1}, {K, 2}}},
        {"digits only", "0123456789", {{N, 10}}},
        {"two digits are numeric", "12", {{N, 2}}},
        {"capitals only", "HELLO", {{A, 5}}},
        {"Kanji only", kanji(3), {{K, 6}}},
        {"two capitals before Kanji", "AB" + kanji(1), {{A, 2}, {K, 2}}},
        {"digits then bytes", "12ab", {{N, 2}, {B, 2}}},
        {"one digit then bytes", "1ab", {{B, 3}}},
        {"six capitals before a byte stand alone", "ABCDEF" + std::string("a"), {{A, 6}, {B, 1}}},
        {"five capitals before a byte join it", "ABCDE" + std::string("a"), {{B, 6}}},
        {"capitals ending in two digits stand alone", "AB12a", {{A, 4}, {B, 1}}},
        {"six set characters leave a byte segment", "a" + std::string("ABCDEF"), {{B, 1}, {A, 6}}},
        {"five set characters stay in the byte segment", "a" + std::string("ABCDE"), {{B, 6}}},
        {"Kanji then digits", kanji(1) + "123", {{K, 2}, {N, 3}}},
        {"bytes, Kanji", "ab" + kanji(2), {{B, 2}, {K, 4}}},
    };
    for (const Case& c : cases) {
        std::vector<QrSegment> segments;
        ASSERT_EQ(segmentMicro(c.data, segments), QrError::None) << c.name;
        EXPECT_EQ(segments, chain(c.segments)) << c.name;
    }
}

TEST(QrSegmenter, KanjiPairsWhateverTheCodePage) {
    // 0x93 0x5F is a Kanji character; 0xEB 0xC0 and a lone lead byte at the end are bytes.
    EXPECT_EQ(qr::classAt("\x93\x5F", 0).mode, K);
    EXPECT_EQ(qr::classAt("\xEB\xBF", 0).mode, K);
    EXPECT_EQ(qr::classAt("\xEB\xC0", 0).mode, B);
    EXPECT_EQ(qr::classAt("\x93", 0).mode, B);
    EXPECT_EQ(qr::classAt("\x81\x3F", 0).mode, B);
}

TEST(QrSegmenter, TooManySegmentsFail) {
    std::vector<QrSegment> segments;
    int version = 0;
    // Micro: digit triples between capitals start a segment every few characters.
    std::string micro;
    while (micro.size() < 1000)
        micro += "A123";
    EXPECT_EQ(segmentMicro(micro, segments), QrError::TooManySegments);
    std::string model2;
    // Model 2: nine digits between bytes are never enclosed (thresholds 6, 8, 9), so every run stays a
    // segment.
    while (model2.size() < 1280)
        model2 += std::string(9, '5') + "a";
    model2.resize(1280);
    EXPECT_EQ(segmentAndChooseVersion(model2, {QrModel::Model2, QrEcLevel::L, 0}, segments, version),
              QrError::TooManySegments);
}

} // namespace
} // namespace etiqora
