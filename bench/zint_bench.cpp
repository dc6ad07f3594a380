// Speed of Aztec and Data Matrix figures: our whole drawing path against libzint's bare encoding.
#include <benchmark/benchmark.h>

#include <zint.h>

#include <string>

#include "raster/bitmap.h"
#include "render/zint/zint_draw.h"
#include "symbols/zint/aztec_bits.h"

using namespace etiqora;

namespace {

const std::string shortData = "ETIQORA-0001 LOT 42";
const std::string longData = [] {
    std::string s;
    for (int i = 0; i < 40; ++i)
        s += "Item " + std::to_string(i) + ", qty 12.5; ";
    return s;
}();

void libzintEncode(benchmark::State& state, int symbology, const std::string& data) {
    for (auto _ : state) {
        zint_symbol* s = ZBarcode_Create();
        s->symbology = symbology;
        benchmark::DoNotOptimize(ZBarcode_Encode(s, reinterpret_cast<const unsigned char*>(data.c_str()), 0));
        ZBarcode_Delete(s);
    }
}

void BM_LibzintAztec(benchmark::State& state) {
    libzintEncode(state, BARCODE_AZTEC, state.range(0) ? longData : shortData);
}
void BM_LibzintDataMatrix(benchmark::State& state) {
    libzintEncode(state, BARCODE_DATAMATRIX, state.range(0) ? longData : shortData);
}

void BM_DrawAztec(benchmark::State& state) {
    const std::string& data = state.range(0) ? longData : shortData;
    const int option = static_cast<int>(state.range(1));
    Bitmap label(832, 1200);
    for (auto _ : state) {
        auto result = drawAztecSymbol(label, 16, 16, {option, 4, false, false}, std::string_view(data));
        benchmark::DoNotOptimize(result);
    }
}

void BM_DrawDataMatrix(benchmark::State& state) {
    const std::string& data = state.range(0) ? longData : shortData;
    Bitmap label(832, 1200);
    DataMatrixFields fields{4, {0, 0, DataMatrixShape::Rectangle, static_cast<int>(state.range(1))}};
    for (auto _ : state) {
        auto result = drawDataMatrixSymbol(label, 16, 16, fields, std::string_view(data));
        benchmark::DoNotOptimize(result);
    }
}

void BM_AztecBitCount(benchmark::State& state) {
    const std::string& data = state.range(0) ? longData : shortData;
    for (auto _ : state)
        benchmark::DoNotOptimize(aztecBitCount(data));
}

} // namespace

// Argument 0: short data, 1: about 900 bytes. Second argument: Aztec option code / Data Matrix rotation.
BENCHMARK(BM_LibzintAztec)->Arg(0)->Arg(1);
BENCHMARK(BM_DrawAztec)->Args({0, 0})->Args({1, 0})->Args({0, 23})->Args({1, 23});
BENCHMARK(BM_LibzintDataMatrix)->Arg(0)->Arg(1);
BENCHMARK(BM_DrawDataMatrix)->Args({0, 0})->Args({1, 0})->Args({1, 1});
BENCHMARK(BM_AztecBitCount)->Arg(0)->Arg(1);
