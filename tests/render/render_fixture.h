// Shared set-up of the render suites: a document, its label bitmap and the screen fonts from data/.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "render/render_context.h"
#include "render/screen_fonts.h"
#include "render/text_draw.h"
#include "support/test_paths.h"

namespace etiqora::test {

// The screen fonts load once per East Asian setting for the whole program.
inline const ScreenFonts& loadedFonts(int eastAsianFont) {
    static std::unique_ptr<ScreenFonts> fonts[5];
    if (!fonts[eastAsianFont]) {
        fonts[eastAsianFont] = std::make_unique<ScreenFonts>();
        FontLoadReport r = fonts[eastAsianFont]->loadAll(eastAsianFont, dataDir());
        EXPECT_EQ(r.status, 0) << r.message;
        EXPECT_FALSE(r.endProgram) << r.message;
    }
    return *fonts[eastAsianFont];
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override { useFonts(0); }

    void useFonts(int eastAsianFont) {
        ctx.screenFonts = &loadedFonts(eastAsianFont);
        ctx.settings.eastAsianFont = eastAsianFont;
        ctx.settings.highestResidentFont = ctx.screenFonts->highestResidentFont();
    }
    void resize(int width, int length) {
        doc.setup.Width = width;
        doc.setup.Length = length;
        label = Bitmap(width, length);
    }
    TextParams text(int x, int y, int font, const std::string& data) {
        TextParams p;
        p.x = x;
        p.y = y;
        p.font = font;
        p.data = data;
        return p;
    }
    // Bounding box of the black dots: {left, top, right, bottom}, right and bottom exclusive;
    // all -1 when nothing is black.
    struct Box {
        int left = -1, top = -1, right = -1, bottom = -1;
    };
    static Box inkBox(const Bitmap& b) {
        Box box;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (b.pixel(x, y)) {
                    if (box.left < 0 || x < box.left) box.left = x;
                    if (box.top < 0) box.top = y;
                    box.right = std::max(box.right, x + 1);
                    box.bottom = y + 1;
                }
        return box;
    }

    LabelDocument doc;
    Bitmap label{400, 300};
    RenderContext ctx{label, doc};
};

} // namespace etiqora::test
