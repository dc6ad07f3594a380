// Speed of a line of TrueType text: fonts opened once, glyphs rendered by the first draw and taken from the
// fonts' glyph cache afterwards, or (without a cache) rendered by FreeType on every draw.
#include <benchmark/benchmark.h>

#include "raster/bitmap.h"
#include "render/truetype/truetype_text.h"

using namespace etiqora;

namespace {

void drawLine(benchmark::State& state, bool cached) {
    TrueTypeFonts fonts(std::filesystem::path(ETIQORA_SOURCE_DATA_DIR) / "fonts");
    if (!cached) fonts.setGlyphCacheLimit(0);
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

void BM_TrueTypeLine(benchmark::State& state) {
    drawLine(state, true);
}
void BM_TrueTypeLineUncached(benchmark::State& state) {
    drawLine(state, false);
}

} // namespace

// Family, rotation, pixel size.
BENCHMARK(BM_TrueTypeLine)
    ->Args({2, 0, 24})
    ->Args({2, 0, 40})
    ->Args({3, 1, 40})
    ->Args({0, 0, 40})
    ->Args({4, 2, 80});
BENCHMARK(BM_TrueTypeLineUncached)->Args({2, 0, 24})->Args({2, 0, 40})->Args({3, 1, 40});
