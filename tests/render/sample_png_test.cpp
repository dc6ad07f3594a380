// Writes sample pictures of the resident fonts for looking at (ETIQORA_SAMPLE_DIR), and checks them.
#include <cstdlib>

#include "raster/png_writer.h"
#include "render_fixture.h"

namespace etiqora::test {

TEST_F(RenderTest, SampleSheet) {
    resize(832, 420);
    doc.setup.Language = 7;
    int y = 10;
    for (int font = 0; font <= 5; ++font) {
        TextParams p = text(10, y, font, "\"ABC abc 0123 \xC4\xD6\xDC\xE9 gjpqy\"");
        drawText(ctx, p);
        y += font == 5 ? 60 : 36;
    }
    TextParams b = text(10, y, 3, "\"Bold Inverse\"");
    b.style = 3;
    b.xMul = 2;
    b.yMul = 2;
    drawText(ctx, b);
    if (const char* dir = std::getenv("ETIQORA_SAMPLE_DIR")) writePngFile(encodePng(label), std::string(dir) + "/fonts.png");
    EXPECT_GT(label.countBlack(), 1000);
}

} // namespace etiqora::test
