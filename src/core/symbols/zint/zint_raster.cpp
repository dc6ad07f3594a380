// libzint's raster read back into a 1-bit bitmap, whatever its pixel format and row order.
#include "symbols/zint/zint_raster.h"

#include <zint.h>

#include <memory>
#include <string>

namespace etiqora {

namespace {

struct SymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

} // namespace

std::optional<Bitmap> zintRender(const ZintRequest& request, std::string_view data) {
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol) return std::nullopt;
    symbol->symbology = request.symbology;
    symbol->option_2 = request.option2;
    symbol->option_3 = request.option3;
    if (request.gs1) symbol->input_mode = GS1_MODE;
    // The raster stage draws matrix symbols at 2 * scale pixels per module; 0.5 gives one dot per module.
    symbol->scale = 0.5f;
    symbol->show_hrt = 0;

    std::string text(data.substr(0, data.find('\0')));
    int angle = (request.quarterTurns & 3) * 90;
    if (ZBarcode_Encode_and_Buffer(symbol.get(), reinterpret_cast<const unsigned char*>(text.c_str()),
                                   static_cast<int>(text.size()), angle) != 0)
        return std::nullopt;
    const int w = symbol->bitmap_width, h = symbol->bitmap_height;
    if (!symbol->bitmap || w <= 0 || h <= 0) return std::nullopt;

    // The buffer holds 3 bytes (red, green, blue) per pixel, top row first; the foreground is black, so a
    // dark red component marks a dark module.
    Bitmap modules(w, h);
    const unsigned char* px = symbol->bitmap;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, px += 3)
            if (px[0] < 128) modules.setPixel(x, y, true);
    return modules;
}

} // namespace etiqora
