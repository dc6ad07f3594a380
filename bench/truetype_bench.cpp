// Speed of a line of TrueType text: fonts opened once, each draw setting the size and rendering glyphs.
#include <benchmark/benchmark.h>

#include "raster/bitmap.h"
#include "render/truetype/truetype_text.h"

using namespace etiqora;

namespace {

void BM_TrueTypeLine(benchmark::State& state) {
    TrueTypeFonts fonts(std::filesystem::path(ETIQORA_SOURCE_DATA_DIR) / "fonts");
    Bitmap label(832, 1200);
    TrueTypeTextParams p;
    p.x = 20;
    p.y = 600;
    p.family = static_cast<int>(state.range(0));
    p.rotation = static_cast<int>(state.range(1));
    p.width = p.height = static_cast<int>(state.range(2));
    const std::u16string_view text = u"Best before 2026-12-31, LOT 0042";
    for (auto _ : state)
        benchmark::DoNotOptimize(drawTrueTypeText(label, fonts, p, text));
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(text.size()));
}

} // namespace

// Family, rotation, pixel size.
BENCHMARK(BM_TrueTypeLine)
    ->Args({2, 0, 24})
    ->Args({2, 0, 40})
    ->Args({3, 1, 40})
    ->Args({0, 0, 40})
    ->Args({4, 2, 80});
