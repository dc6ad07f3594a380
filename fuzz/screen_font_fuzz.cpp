// Fuzzes Draw text over arbitrary screen-font images, East Asian files, downloaded fonts and text data.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/render_context.h"
#include "render/screen_fonts.h"
#include "render/text_draw.h"

using namespace etiqora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 12) return 0;
    const std::uint8_t* p = data;
    // Multipliers come unchecked from label files: mostly small, sometimes up to the 16-bit limit.
    const auto multiplier = [](std::uint8_t b) { return b < 200 ? b % 40 - 2 : (b - 200) * 590; };
    const int font = p[0] % 10, rotation = p[1] % 4, xMul = multiplier(p[2]), yMul = multiplier(p[3]);
    const int style = p[4];
    static const int pages[] = {0, 1, 3, 7, 11, 12, 14, 15, 98, 99, 42};
    const int codePage = pages[p[5] % 11];
    const int eastAsian = p[6] % 5;
    const std::size_t fontBytes = std::min<std::size_t>(size - 12, (std::size_t{p[7]} << 8 | p[8]) * 64);
    const std::size_t softBytes = std::min<std::size_t>(size - 12 - fontBytes, std::size_t{p[9]} * 4);
    const bool graphics = p[10] & 1;
    const std::uint8_t* rest = data + 12;

    ScreenFonts fonts;
    std::vector<std::uint8_t> image(rest, rest + fontBytes);
    fonts.setScreenFontBytes(image);
    if (eastAsian) {
        // The same bytes behind the East Asian magic.
        static const char* magics[] = {"", "GB2312**********", "BIG5************", "SHIFT-JIS*******",
                                       "KOREAN**********"};
        std::vector<std::uint8_t> east(magics[eastAsian], magics[eastAsian] + 16);
        east.insert(east.end(), image.begin(), image.end());
        fonts.setEastAsianBytes(eastAsian, east);
    }

    LabelDocument doc;
    doc.setup.Width = 160;
    doc.setup.Length = 120;
    doc.setup.Language = codePage;
    doc.setup.TextType = p[11] & 1;
    doc.addDownloadedFont('A', std::vector<std::uint8_t>(rest + fontBytes, rest + fontBytes + softBytes));
    Bitmap label(160, 120);
    RenderContext ctx(label, doc);
    ctx.screenFonts = &fonts;
    if (graphics)
        ctx.graphicsOutput = [](const GraphicsCell& c) {
            volatile std::uint8_t sink = 0;
            for (int r = 0; r < c.rows; ++r)
                for (int i = 0; i < c.bytesPerRow; ++i)
                    sink = sink ^ c.rowData[r * c.stride + i];
        };
    TextParams params;
    params.x = 40;
    params.y = 40;
    params.font = font;
    params.rotation = rotation;
    params.xMul = xMul;
    params.yMul = yMul;
    params.style = style;
    params.data.assign(reinterpret_cast<const char*>(rest + fontBytes + softBytes),
                       size - 12 - fontBytes - softBytes);
    drawText(ctx, params);
    params.expand = false;
    drawText(ctx, params);
    return 0;
}
