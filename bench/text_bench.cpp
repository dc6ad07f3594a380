// Speed of the text functions the render pass calls for every text figure: data-field expansion,
// code-page decoding and the drawing preparation of a right-to-left line.
#include <benchmark/benchmark.h>

#include <array>

#include "text/bidi.h"
#include "text/code_pages.h"
#include "text/data_fields.h"

using namespace etiqora;

namespace {

FieldSources benchSources() {
    FieldSources sources;
    sources.clock = [] { return LocalDateTime{2025, 3, 7, 14, 5, 9}; };
    sources.slot = [](FieldSlotKind, int) { return FieldSlot{"0098", 8, 3, '0'}; };
    return sources;
}

void BM_ExpandTextFigure(benchmark::State& state) {
    const FieldSources sources = benchSources();
    for (auto _ : state) {
        benchmark::DoNotOptimize(expandFields(R"("Lot "V00+5#" of "TD+30" / "TW"-"C1L3)", false, sources));
    }
}
BENCHMARK(BM_ExpandTextFigure);

void BM_ExpandLongest2DData(benchmark::State& state) {
    const FieldSources sources = benchSources();
    std::string data;
    while (data.size() + 12 <= 3071) {
        data += R"("AB\29C"V01)";
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(expandFields(data, true, sources));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(data.size()));
}
BENCHMARK(BM_ExpandLongest2DData);

void BM_DecodeCodePage(benchmark::State& state) {
    std::string bytes;
    for (int i = 0; i < 3071; ++i) {
        bytes.push_back(static_cast<char>(32 + i % 224));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(bytesToUnicode(codepage::WinWestern1252, bytes));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 3071);
}
BENCHMARK(BM_DecodeCodePage);

void BM_EncodeCodePage(benchmark::State& state) {
    const std::u16string text =
        u"\u0417\u0434\u0440\u0430\u0432\u0441\u0442\u0432\u0443\u0439\u0442\u0435 world 127";
    for (auto _ : state) {
        benchmark::DoNotOptimize(unicodeToBytes(codepage::WinCyrillic1251, text));
    }
}
BENCHMARK(BM_EncodeCodePage);

void BM_PrepareArabicLine(benchmark::State& state) {
    // An Arabic line of 127 units with Latin words, digits and vowel signs, the longest text figure.
    std::u16string line;
    while (line.size() < 120) {
        line += u"\u0627\u0644\u0633\u0644\u0627\u0645\u064E \u0639\u0644\u064A\u0643\u0645 ABC 123 ";
    }
    line.resize(127);
    for (auto _ : state) {
        benchmark::DoNotOptimize(prepareForDrawing(line));
    }
}
BENCHMARK(BM_PrepareArabicLine);

} // namespace
